/*
 * Feeds raw key and finger events to the input system and checks what the game then reads. The
 * main concern is that steps and frames do not run in pairs, so a component counts what it sees in
 * each of them separately.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace umber {
namespace {

struct JumpCounter : Component {
    int stepPresses = 0, stepHolds = 0, framePresses = 0;

    void onStep() override {
        stepPresses += input::buttonPressed("Jump");
        stepHolds += input::buttonHeld("Jump");
    }
    void onFrame() override { framePresses += input::buttonPressed("Jump"); }
};

struct Input : EngineTest {
    Input() { input::bindButton("Jump", Key::Space); }

    static void tapJump() {
        // Down and up both arrive before a frame runs, so the key is already up when the game
        // first looks and the tap has to be remembered for it.
        input::key("Space", true);
        input::key("Space", false);
    }

    JumpCounter& counter = Object::create("Player").add<JumpCounter>();
};

TEST_F(Input, OneStepAndOneFrameSeeATapHoweverTheyFall) {
    // The lengths run from 3 ms to 90 ms, so that a step may span many frames or a frame many
    // steps. Even twenty of the shortest, 60 ms in all, must contain a step.
    for (float frame : {0.003f, 1 / 60.f, 0.09f}) {
        SCOPED_TRACE(frame);
        counter.stepPresses = counter.stepHolds = counter.framePresses = 0;
        tapJump();
        for (int i = 0; i < 20; ++i) engine.runFrame(frame);
        EXPECT_EQ(counter.stepPresses, 1);
        EXPECT_EQ(counter.stepHolds, 1);
        EXPECT_EQ(counter.framePresses, 1);
    }
}

TEST_F(Input, APressDuringAPauseDoesNotFireAfterIt) {
    time::setScale(0);
    tapJump();
    runFrames(2);
    time::setScale(1);
    runFrames(5);
    EXPECT_EQ(counter.framePresses, 1);
    // No step runs while time is stopped. The press is spent by the paused frames and must not be
    // kept for the first step afterwards.
    EXPECT_EQ(counter.stepPresses, 0);
}

TEST_F(Input, AButtonIsUpWhenItsLastHolderLetsGoHoweverOftenAKeyRepeats) {
    input::holdButton("Jump");
    // Three downs and one up, as from a repeating key, count as one holder that has let go. The
    // button held by name remains.
    for (bool down : {true, true, true, false}) input::key("Space", down);
    runFrames(3);
    EXPECT_TRUE(input::buttonHeld("Jump"));
    input::releaseButton("Jump");
    EXPECT_FALSE(input::buttonHeld("Jump"));
}

TEST_F(Input, KeysDriveAxesUntilAllAreReleased) {
    const std::pair<std::vector<const char*>, float> cases[] = {
        {{"D"}, 1}, {{"left"}, -1}, {{"a", "d"}, 0}, {{"D", "Right"}, 1}};
    for (const auto& [keys, expected] : cases) {
        for (const char* key : keys) EXPECT_TRUE(input::key(key, true));
        runFrames();
        EXPECT_EQ(input::axis("Horizontal"), expected) << keys.back();
        input::releaseAll();
        runFrames();
        EXPECT_EQ(input::axis("Horizontal"), 0);
    }
    EXPECT_FALSE(input::key("Hyper", true));
}

TEST_F(Input, ThePointerIsTheFirstFinger) {
    input::fingerDown(1, {10, 20});
    input::fingerDown(2, {500, 500});
    input::fingerUp(2, {500, 500});
    runFrames(2);
    EXPECT_TRUE(input::pointerHeld());
    EXPECT_EQ(input::pointerPosition(), Vec2(10, 20));
}

}  // namespace
}  // namespace umber
