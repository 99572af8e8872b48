/*
 * Plays at random in search of faults, and finds the way back to the main menu from wherever play
 * has ended up. monkey() has a Monkey act again and again, checks the world between acts, then
 * puts the screen's shape back and lifts the fingers. goHome() presses known buttons, or Escape,
 * until the menu is reached. Both count their limits in simulated frames, not in real time, and
 * fail when they are stuck.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/inspection.h"
#include "game_state.h"
#include "gestures.h"
#include "on_screen.h"
#include "session.h"
#include "words.h"

namespace umber::playtest {
namespace {

// Asks what lies on top at the pixel, so a quit button underneath another control does not count,
// and neither does a spot without a control.
bool wouldQuit(Vec2 pixel) {
    const ui::Control* control = ui::controlAt(pixel);
    return control && (control->object().name() == "btnQuit" || control->object().name() == "btnExit");
}

class Monkey {
public:
    // Seed 1 at frame 600 gives 7919 + 600 = 8519, so a second monkey later in the same run starts
    // from another number.
    explicit Monkey(Session& session) : session_(session), random_(session.seed * 7919 + time::frameCount()) {}

    void act() {
        // One draw picks the act by rising bounds, so the share of an act is the gap between two
        // of them: 0.45 to 0.6 makes 15% drags. A draw of 0.7 toggles a held finger.
        const float choice = random_.value();
        if (choice < 0.45f)
            touch("monkey tap", 0.05f, {});
        else if (choice < 0.6f)
            touch("monkey drag", 0, anyOffset());
        else if (choice < 0.75f)
            toggleHold(random_.chance(0.5f) ? "monkey thumb" : "monkey forefinger");
        else if (choice < 0.88f)
            holdStick(session_, random_.chance(0.2f) ? Vec2(0) : normalized(random_.insideUnitCircle()));
        else if (choice < 0.96f)
            nudgeLook(session_, anyOffset());
        else if (choice < 0.98f)
            pressWayBack();
        else if (choice < 0.99f)
            leaveAndComeBack();
        else
            reshapeScreen();
        // Comes to between 1 and 36 frames, so time moves on even after an act that pressed
        // nothing.
        session_.runFor(random_.range(0.02f, 0.6f));
    }

    /// Back to the shape that the run was started with.
    void restoreScreen() { screen::setSize(startingSize_); }

private:
    Vec2 anyOffset() { return random_.insideUnitCircle() * (screen::size().y * 0.4f); }

    /// Mostly the middle of some control, covered or not; sometimes anywhere.
    Vec2 anySpot() {
        const auto controls = ui::visibleControls();
        if (!controls.empty() && random_.chance(0.9f)) return random_.pick(controls).pixels.center();
        return Vec2{random_.value(), random_.value()} * Vec2(screen::size());
    }

    bool pressAnywhere(const std::string& finger) {
        const Vec2 spot = anySpot();
        if (wouldQuit(spot)) return false;
        session_.fingers.press(finger, spot);
        return true;
    }

    void touch(const std::string& finger, float seconds, Vec2 offset) {
        if (!pressAnywhere(finger)) return;
        // 0.05 seconds keep the finger down for 3 frames; 0 runs none, so a drag sets off at once.
        session_.runFor(seconds);
        offset == Vec2(0) ? release(session_, finger) : slideAndLift(session_, finger, offset);
    }

    // The finger stays down across later acts, so taps and drags also happen while another finger
    // is held.
    void toggleHold(const std::string& finger) {
        if (session_.fingers.holds(finger))
            session_.fingers.release(finger);
        else
            pressAnywhere(finger);
    }

    void pressWayBack() {
        input::key("Escape", true);
        // Without a frame here the key would be up again before the game had run with it down.
        session_.runFrame();
        input::key("Escape", false);
    }

    void leaveAndComeBack() {
        session_.engine.setFocused(false);
        session_.runFor(random_.range(0.1f, 2.f));
        session_.engine.setFocused(true);
    }

    /// A phone turned, a tablet, or the window dragged to another size.
    void reshapeScreen() {
        constexpr IVec2 kShapes[] = {{1280, 720}, {720, 1280}, {1024, 768}, {2400, 1080}, {640, 360}};
        screen::setSize(random_.pick(kShapes));
    }

    Session& session_;
    Random random_;
    // Read as the Monkey is built, which therefore has to happen before the first reshape.
    const IVec2 startingSize_ = screen::size();
};

bool anythingToPress() {
    return std::ranges::any_of(touchableElements(), isReachable);
}

}  // namespace

void monkey(Session& session, double seconds) {
    constexpr int kFramesBetweenChecks = 60;
    // Loading, a cut scene or an advert may leave nothing to press for a while, and the way back key reaches a pause
    // menu from the rest; a screen with nothing to press for longer than this is a dead end.
    constexpr double kLongestWithNothingToPress = 120;
    const auto lastFrame = time::frameCount() + std::llround(seconds / Session::kFrame);
    auto nextCheck = time::frameCount(), lastPressable = time::frameCount();
    Monkey player(session);
    while (time::frameCount() < lastFrame) {
        player.act();
        // An act may span many frames, so the check follows the first act that ends at or past the
        // mark, not exactly every 60 frames.
        if (time::frameCount() < nextCheck) continue;
        nextCheck = time::frameCount() + kFramesBetweenChecks;
        if (const std::string fault = worldFault(); !fault.empty()) fail("{}", fault);
        if (anythingToPress())
            lastPressable = time::frameCount();
        else if (double(time::frameCount() - lastPressable) * Session::kFrame > kLongestWithNothingToPress)
            fail("nothing on the screen could be pressed for {} seconds", kLongestWithNothingToPress);
    }
    player.restoreScreen();
    // toggleHold may have left a finger down; the frame that follows runs the game with the
    // fingers lifted and the shape restored.
    session.fingers.releaseAll();
    session.runFrame();
}

namespace {

/// The buttons that lead straight back to the main menu, from a match, a level or the older menu.
constexpr std::string_view kWaysHome[] = {
    "btnMainMenu", "btnRestart",      "Home",         "btnRaceMenu", "btnRangeHome",
    "btnWaveHome", "btnSettingsHome", "btnStuntMenu", "btnYardMenu", "btnLeaveClassic"};

// The play button must be reachable as well, so a dialog lying over it means that the menu is not
// reached yet.
bool atHome() {
    return scenes::find("Mainmenu") && isVisible("HomeScreen") && findReachable("btnPlay");
}

}  // namespace

void goHome(Session& session, double seconds) {
    session.fingers.releaseAll();
    const auto lastFrame = time::frameCount() + std::llround(seconds / Session::kFrame);
    while (!atHome()) {
        if (time::frameCount() >= lastFrame) fail("there is no way back to the main menu from here");
        // When several of the buttons are reachable, the first in the list wins.
        const auto way = std::ranges::find_if(
            kWaysHome, [](std::string_view name) { return findReachable(std::string(name)).has_value(); });
        if (way != std::end(kWaysHome)) {
            tap(session, std::string(*way));
        } else {
            // With none of the buttons in reach, Escape may bring up a menu that has one for the
            // next round to find.
            input::key("Escape", true);
            session.runFrame();
            input::key("Escape", false);
        }
        session.runFor(0.5);
    }
}

}  // namespace umber::playtest
