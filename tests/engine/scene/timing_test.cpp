/*
 * Tests what waits for time: routines, delayed and repeating calls, and tweens. The fixture's
 * routines leave their marks in a counter and a text, and the tests move the clock by known
 * amounts and compare. Most run on one owner component, whose state decides whether they go on.
 */
#include "engine/scene/tween.h"
#include "probe.h"

namespace umber {
namespace {

class Timing : public EngineTest {
protected:
    Routine countEvery(float interval) {
        for (;;) {
            // Counts before the first wait, so starting the routine already makes the count one.
            ++count;
            co_await seconds(interval);
        }
    }
    Routine write(std::string text, int frames) {
        while (frames-- > 0) co_await nextFrame();
        trace += text;
    }
    Routine waitForEverything(Operation operation) {
        co_await endOfFrame();
        trace += "end ";
        co_await write("a nested routine with a long name ", 2);
        // With no frames to wait for, the nested routine finishes within the same frame.
        co_await write("instant ", 0);
        co_await realSeconds(0.5f);
        trace += "real ";
        co_await until([this] { return count > 0; });
        trace += "until ";
        co_await operation;
        trace += "operation ";
        co_await seconds(0.1f);
        trace += "scaled";
    }
    Routine stopFromNested() {
        co_await stopAll();
        // Stopping from the nested routine ends the outer one too, so this must not be reached.
        trace += "went on";
    }
    Routine stopAll() {
        co_await nextFrame();
        owner->stopRoutines();
    }
    Routine fail() {
        co_await nextFrame();
        Ref<Object>()->hide();
    }

    Ref<Probe> owner = Object::create("owner").add<Probe>("owner");
    int count = 0;
    std::string trace;
};

TEST_F(Timing, OnlyScaledWaitsStopWhileTheGameIsPaused) {
    // With the scale at zero the waits for frames, real time, a condition and an operation still
    // end; the last wait, in scaled seconds, holds until the scale is back at one.
    time::setScale(0);
    Operation operation;
    owner->startRoutine(waitForEverything(operation));
    runFrames();
    EXPECT_EQ(std::exchange(trace, {}), "end ");
    runFor(1);
    EXPECT_EQ(std::exchange(trace, {}), "a nested routine with a long name instant real ");
    count = 1;
    runFor(1);
    EXPECT_EQ(std::exchange(trace, {}), "until ");
    // The routine took its operation by value, so the copies must share one state for this to wake
    // it.
    operation.finish();
    runFor(1);
    EXPECT_EQ(std::exchange(trace, {}), "operation ");
    time::setScale(1);
    runFor(0.2f);
    EXPECT_EQ(trace, "scaled");
}

TEST_F(Timing, WhatStopsARoutineAndWhatStopsADelayedCall) {
    struct Case {
        const char* name;
        std::function<void(Probe&)> act;
        bool routineGoesOn, callIsMade;
    };
    const Case cases[] = {
        {"disabling", [](Probe& p) { p.setEnabled(false); }, true, true},
        {"hiding and showing", [](Probe& p) { p.object().hide(), p.object().show(); }, false, true},
        {"destroying", [](Probe& p) { destroy(p); }, false, false},
        {"stopping routines", [](Probe& p) { p.stopRoutines(); }, false, true},
        {"cancelling another name", [](Probe& p) { p.cancelCall("Other"); }, true, true},
        {"cancelling its name", [](Probe& p) { p.cancelCall("Call"); }, true, false},
    };
    for (const Case& c : cases) {
        Probe& probe = Object::create("probe").add<Probe>("probe");
        count = 0;
        int calls = 0;
        const RoutineId id = probe.startRoutine(countEvery(0.2f));
        // Two calls share the name: both are made, or both are cancelled.
        for (int i = 0; i < 2; ++i) probe.callLater("Call", 0.2f, [&] { ++calls; });
        c.act(probe);
        // The routine counts at 0 s and 0.2 s, so a count of two means it went on and one that it
        // was stopped.
        runFor(0.3f);
        EXPECT_EQ(count, c.routineGoesOn ? 2 : 1) << c.name;
        EXPECT_EQ(calls, c.callIsMade ? 2 : 0) << c.name;
        // A routine that survived its case would tick again at 0.4 s, 0.1 s into the next case,
        // and spoil the count. It is stopped through the owner, as the probe may be destroyed.
        owner->stopRoutine(id);
    }
}

TEST_F(Timing, ARoutineEndsWhenItIsStoppedFromInsideOrFaults) {
    owner->startRoutine(stopFromNested());
    runFrames(3);
    EXPECT_EQ(trace, "");
    owner->startRoutine(fail());
    runFrames(3);
    EXPECT_EQ(takeErrors().size(), 1);
    owner->object().hide();
    // A routine started on a hidden object does not run even as far as its first wait.
    owner->startRoutine(countEvery(1));
    EXPECT_EQ(count, 0);
}

TEST_F(Timing, ADelayedCallNeverComesBeforeAGuardOfTheSameLength) {
    for (int i = 0; i < 200; ++i) {
        runFrames();
        // Both times are worked out in the same frame but separately, so rounding could put the
        // call just before the guard. Many start times try many roundings.
        owner->callLater("Check", 2, [&, guard = time::now() + 2] { count += time::now() >= guard; });
    }
    runFor(2.1f);
    EXPECT_EQ(count, 200);
}

TEST_F(Timing, RepeatingCallsCatchUpAndAHoldLeavesTheScaleAlone) {
    owner->callRepeating("Tick", 0.01f, 0.02f, [this] { ++count; });
    // One long frame makes up for the calls due at 0.01, 0.03, 0.05, 0.07 and 0.09 s.
    engine.runFrame(0.1f);
    EXPECT_EQ(count, 5);
    const time::Hold hold;
    runFor(1);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(time::scale(), 1);
}

TEST_F(Timing, ATweenLandsExactlyAndReplacesItsPredecessor) {
    Object& object = owner->object();
    tweenLocalPosition(object, {9, 9, 9}, {.duration = 5});
    tweenLocalPosition(object, {1, 2, 3},
                       {.duration = 0.5f, .ease = Ease::OutBack, .delay = 0.2f, .then = {object, [this] { ++count; }}});
    // Still inside the second tween's delay: had the first not been replaced, the object would
    // have moved by now.
    runFor(0.15f);
    EXPECT_EQ(object.localPosition(), Vec3(0));
    runFor(1);
    // Compared exactly, although this ease overshoots its goal on the way.
    EXPECT_EQ(object.localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace umber
