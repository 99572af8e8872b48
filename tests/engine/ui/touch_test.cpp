/*
 * Drives buttons, sticks, zones, lists and sliders with simulated fingers and keys, and checks
 * which widget reacts. Buttons from recorded() append their name to clicks, so a test reads both
 * the target and the order of clicks from one list. Held controls feed the named buttons and axes
 * of input, which the tests read back after frames have run. Positions are pixels on a 1920 by
 * 1080 screen, counted from the lower left.
 */
#include "support/ui_test.h"

namespace umber::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{960, 540};

struct Touches : UiTest {
    // The name is captured by value because the handler runs long after this call has returned.
    Builder recorded(const std::string& name) {
        return box({}).named(name).size(200).onClick(root.object(), [this, name] { clicks.push_back(name); });
    }
    template <class T>
    T& addControl(Vec2 place) {
        // The control is 300 by 300 pixels; placed at the bottom left, its centre is therefore
        // (150, 150), which the stick test uses as its rest point.
        return root.add(node("Control").size(300).at(place)).attach<T>();
    }

    std::vector<std::string> clicks;
};

TEST_F(Touches, TheTopmostThingThatBlocksTakesTheTouch) {
    root.add(recorded("below"));
    // The covers are built here but not placed, so none can take a touch before its own turn in
    // the loop.
    const struct {
        const char* cover;
        Builder widget;
        std::vector<std::string> clicks;
    } cases[] = {
        {"a button", recorded("above"), {"above"}},
        {"a button's own child", recorded("above").size(10).with({box({}).size(90).at(kBottomLeft)}), {"above"}},
        {"a box", box({}).fill(), {}},
        {"a label", label("text").fill(), {"below"}},
        {"a faded box", box({}).fill().color(kClear), {"below"}},
        {"a faded group", recorded("above").opacity(0), {"below"}},
        {"a clipped button", node("Clip").size(10).clipped().with({recorded("above")}), {"below"}},
        {"a turned strip", box({}).size(900, 10).turned(-45), {"below"}},
    };
    for (const auto& [cover, widget, expected] : cases) {
        root.add(widget);
        // The tap lands at (1000, 580), off centre on purpose. It misses the 10 pixel button but
        // hits its child, which spans 955 to 1045 across and 535 to 625 up; it also misses the 10
        // pixel clip. It lies about 57 pixels from the turned strip, though inside the strip's
        // upright bounding box.
        tap(kMiddle + 40.f);
        // The exchange empties the list, and destroying the cover below leaves just the "below"
        // button for the next case.
        EXPECT_EQ(std::exchange(clicks, {}), expected) << cover;
        destroyNow(widget.object());
    }
}

TEST_F(Touches, CanvasOrderBeatsOrderOfBuilding) {
    // The front canvas is built first, so going by building order would give "back".
    canvas("Front", 5).add(recorded("front"));
    canvas("Back", 1).add(recorded("back"));
    // Stopping game time must not stop the interface, as with a pause menu.
    time::setScale(0);
    tap(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("front"));
}

TEST_F(Touches, EveryInterruptionReleasesOnceWithoutClicking) {
    // Each entry ends a press in its own way. The last lifts the finger at (10, 10), outside the
    // pedal, which counts as a release but not as a click.
    const std::pair<const char*, std::function<void(Builder)>> interruptions[] = {
        {"hidden", [](Builder widget) { widget.hidden(); }},
        {"destroyed", [](Builder widget) { destroyNow(widget.object()); }},
        {"locked", [](Builder widget) { widget.get<Button>().setInteractable(false); }},
        {"focus lost", [](Builder) { input::releaseAll(); }},
        {"slid off",
         [](Builder) {
             input::fingerUp(0, {10, 10});
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        int releases = 0;
        const Builder pedal = root.add(recorded("pedal").holds("Gas").onRelease(root.object(), [&] { ++releases; }));
        press(kMiddle);
        EXPECT_TRUE(input::buttonHeld("Gas"));
        interrupt(pedal);
        runFrames();
        EXPECT_FALSE(input::buttonHeld("Gas"));
        // This lift comes after the press has already ended, so it must neither release a second
        // time nor click.
        lift(kMiddle);
        EXPECT_EQ(releases, 1);
        EXPECT_THAT(clicks, IsEmpty());
    }
}

TEST_F(Touches, ClearingAComponentsListenersKeepsTheScreens) {
    Button& button = root.add(recorded("bound")).get<Button>();
    // Listeners subscribed on the button are kept apart from the one bound with onClick: clear()
    // drops "added" and leaves "bound", hence the third entry.
    button.clicked.subscribe(button, [this] { clicks.push_back("added"); });
    tap(kMiddle);
    button.clicked.clear();
    tap(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("bound", "added", "bound"));
}

TEST_F(Touches, MovingLookingAndFiringWorkTogether) {
    root.add(lookArea());
    const Stick& stick = addControl<Stick>(kBottomLeft);
    addControl<TouchZone>(kBottomRight).holds = "Fire1";
    press({150, 150}, 1);
    press({1800, 100}, 2);
    press(kMiddle, 3);
    // Each finger stays with the control it went down on. Finger 2 slides off the zone into the
    // look area, yet Fire1 stays held and its long way adds nothing to the look axis.
    input::fingerMove(1, stick.pixelFor({0, 0.5f}));
    input::fingerMove(2, kMiddle);
    moveTo(kMiddle + Vec2(108, 0), 3);
    EXPECT_NEAR(input::axis("Vertical"), 0.5f, 0.001f);
    EXPECT_TRUE(input::buttonHeld("Fire1"));
    // Finger 3 moved 108 of 1080 pixels, a tenth of the screen height. The axis holds the travel
    // of a single frame, so it reads 0 after the next tap although the finger is still down.
    EXPECT_FLOAT_EQ(input::axis("Mouse X"), kLookPerScreenHeight / 10);

    tap({100, 100});  // A second finger on the stick is ignored.
    EXPECT_NEAR(input::axis("Vertical"), 0.5f, 0.001f);
    EXPECT_EQ(input::axis("Mouse X"), 0);
    // From the centre at 150, a shift of 10 pixels falls in the dead zone, 110 already gives full
    // deflection, and 750 is clamped to 1.
    for (const auto& [x, expected] : {std::pair{160.f, 0.f}, {260.f, 1.f}, {900.f, 1.f}}) {
        moveTo({x, 150}, 1);
        EXPECT_NEAR(input::axis("Horizontal"), expected, 0.001f) << x;
    }
    // Finger 1 is still down here; hiding the stick has to let go of the axis without waiting for
    // the lift.
    stick.object().hide();
    EXPECT_EQ(input::axis("Horizontal"), 0);
}

TEST_F(Touches, ZonesAndSticksThatAreSwitchedOffLetGoAndIgnoreTheirKeys) {
    auto& layout = root.attach<TouchLayout>();
    // Zone 0 is null on purpose, so switching by number has to cope with an empty place.
    layout.zones = {nullptr, addControl<TouchZone>(kCenter)};
    // Zone 1's second button, and one under a number that has no zone of its own.
    layout.sharing = {{}, {addControl<TouchZone>(kTopLeft)}, {addControl<TouchZone>(kTopRight)}};
    layout.sticks = {addControl<Stick>(kBottomLeft)};
    Builder(layout.zone(1).object()).holds("Run").key(Key::LeftShift);
    Builder(layout.sharing[1][0]->object()).holds("Crouch").key(Key::C);
    input::key("Shift", true);
    input::key("C", true);
    input::key("W", true);
    runFrames(2);
    EXPECT_TRUE(input::buttonHeld("Run"));
    EXPECT_TRUE(input::buttonHeld("Crouch"));
    // The list mixes a null zone, a real one, a number with just a sharing button, one past the
    // end and a negative one. The keys stay down throughout, so the buttons must drop because
    // their zones are off.
    layout.switchZones({0, 1, 2, 7, -1}, false);
    layout.switchStick(0, false);
    runFrames();
    EXPECT_FALSE(input::buttonHeld("Run"));
    EXPECT_FALSE(input::buttonHeld("Crouch"));
    EXPECT_EQ(input::axis("Vertical"), 0);
    EXPECT_THAT(visibleControls(), IsEmpty());
    layout.switchZones({1}, true);
    // Zone 1 brings back its sharing button too, which makes two.
    EXPECT_EQ(visibleControls().size(), 2u);
}

TEST_F(Touches, EscapePressesOnlyTheTopmostWayBackThatIsNotCovered) {
    root.add(recorded("pause").at(kTopRight).wayBack());
    const Builder scrim = root.add(box({}).fill());
    // Closing also hides the scrim, which uncovers the pause button for the second Escape. The
    // later plain box covers it again, so the third Escape does nothing.
    scrim.add(recorded("close").wayBack().hides(scrim));
    tapKey("Escape");
    EXPECT_THAT(clicks, ElementsAre("close"));
    tapKey("Escape");
    root.add(box({}).fill());
    tapKey("Escape");
    EXPECT_THAT(clicks, ElementsAre("close", "pause"));
}

TEST_F(Touches, AListTakesOverADragButNotATapAndCoastsToItsEnd) {
    const Builder list = root.add(scrollView("List").size(300, 200).gap(0));
    for (const char* name : {"first", "second", "third"}) list.add(recorded(name).with({label(name)}));
    tap(kMiddle);
    press(kMiddle);
    // A drag of 90 pixels scrolls instead of clicking, so "first" comes from the tap alone. Three
    // items of 200 in a view of 200 leave 400 to scroll, and coasting has to cover the rest.
    for (float y : {30.f, 60.f, 90.f}) moveTo(kMiddle + Vec2(0, y));
    lift(kMiddle + Vec2(0, 90));
    EXPECT_THAT(clicks, ElementsAre("first"));
    runFor(2);
    EXPECT_EQ(list.get<ScrollView>().progress(), 1);
    const auto labels = visibleLabels();
    // At the end the view shows exactly the third item; the labels of the other two are clipped
    // away and do not count as visible.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].part->text(), "third");
}

TEST_F(Touches, ASliderFollowsTheFingerInStepsWithinItsRange) {
    Slider& slider = addControl<Slider>(kBottomLeft);
    slider.max = 3;
    slider.step = 0.1f;
    std::vector<float> values;
    slider.changed.subscribe(slider, [&](float value) { values.push_back(value); });
    // 131 of 300 pixels on a range of 3 is 1.31, which rounds to 1.3. At 132 the value is still
    // 1.3, so no change is reported; 1000 and -5 are clamped to 3 and 0.
    press({131, 10});
    for (float x : {132.f, 1000.f, -5.f}) moveTo({x, 10});
    EXPECT_THAT(values, ElementsAre(1.3f, 3, 0));
}

}  // namespace
}  // namespace umber::ui
