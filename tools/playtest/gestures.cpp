/*
 * Turns named controls and pixel offsets into finger presses, moves and lifts. A finger is filed
 * under the name of its target, so whoever lifts it must give the same name, while the stick and
 * the look area have fixed names of their own. The gestures run frames as they go, except
 * holdStick and nudgeLook, whose caller must run the next frame for them to take effect.
 */
#include "gestures.h"

#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/touch_kit.h"
#include "on_screen.h"
#include "session.h"
#include "words.h"

namespace umber::playtest {
namespace {

constexpr int kDragFrames = 10;
constexpr int kTapFrames = 2;
const std::string kStickFinger = "the stick";
const std::string kLookFinger = "the look area";

ui::Stick* reachableStick() {
    for (const Element& element : touchableElements())
        if (auto* stick = element.object->get<ui::Stick>(); stick && isReachable(element)) return stick;
    return nullptr;
}

std::optional<Vec2> freeSpotToLookFrom() {
    // Tries up to twelve spots and takes the first where the look area itself would get the touch,
    // not a button over it. On a 1920 by 1080 screen the first is 1152, 648.
    for (const float y : {0.6f, 0.45f, 0.75f}) {
        for (const float x : {0.6f, 0.45f, 0.75f, 0.3f}) {
            const Vec2 pixel = Vec2(x, y) * Vec2(screen::size());
            if (dynamic_cast<ui::LookArea*>(ui::controlAt(pixel))) return pixel;
        }
    }
    return std::nullopt;
}

/// The control lets go of a finger when it is hidden or covered, so a new touch is needed when it is back.
void liftIfHolding(Session& session, const std::string& holder) {
    if (session.fingers.holds(holder)) session.fingers.release(holder);
}

}  // namespace

void press(Session& session, const std::string& target) {
    session.fingers.press(target, requireReachable(target).area.center());
    session.runFrame();
}

void release(Session& session, const std::string& target) {
    session.fingers.release(target);
    session.runFrame();
}

void tap(Session& session, const std::string& target) {
    press(session, target);
    // The finger stays down for these frames on top of the one that press runs.
    session.runFor(kTapFrames * Session::kFrame);
    release(session, target);
}

void slideAndLift(Session& session, const std::string& holder, Vec2 offset) {
    const Vec2 start = session.fingers.positionOf(holder);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Each place is worked out from the start, so rounding does not add up: an offset of 50
        // pixels moves 5 a frame and ends exactly on 50.
        session.fingers.moveTo(holder, lerp(start, start + offset, float(frame) / kDragFrames));
        session.runFrame();
    }
    release(session, holder);
}

void drag(Session& session, const std::string& target, Vec2 offset) {
    press(session, target);
    slideAndLift(session, target, offset);
}

void look(Session& session, Vec2 offset) {
    const auto spot = freeSpotToLookFrom();
    if (!spot) fail("there is no look area to reach");
    session.fingers.press(kLookFinger, *spot);
    session.runFrame();
    slideAndLift(session, kLookFinger, offset);
}

bool nudgeLook(Session& session, Vec2 offset) {
    const auto spot = freeSpotToLookFrom();
    if (!spot) return false;
    session.fingers.press(kLookFinger, *spot);
    session.fingers.moveTo(kLookFinger, *spot + offset);
    // Lifted in the same call, so that the next nudge can press under this name again without
    // failing.
    session.fingers.release(kLookFinger);
    return true;
}

bool holdStick(Session& session, Vec2 tilt) {
    liftIfHolding(session, kStickFinger);
    // A zero tilt means letting go, which succeeds even when no stick is on screen.
    if (tilt == Vec2(0)) return true;
    const ui::Stick* stick = reachableStick();
    if (!stick) return false;
    // Touches the stick at rest and then moves to the tilt, as a thumb would.
    session.fingers.press(kStickFinger, stick->pixelFor({0, 0}));
    session.fingers.moveTo(kStickFinger, stick->pixelFor(tilt));
    return true;
}

}  // namespace umber::playtest
