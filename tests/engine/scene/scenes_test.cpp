/*
 * Loads, unloads and merges scenes made of one object each, following them through the probes'
 * trace and the operations' progress. Loading runs across frames, so the tests run the engine
 * before they look at the result.
 */
#include <latch>

#include "probe.h"

namespace umber {
namespace {

void defineScene(const std::string& name, int buildIndex = -1) {
    scenes::define({name, buildIndex, [name] { Object::create(name).add<Probe>(name); }});
}

using Scenes = ProbeTest;

TEST_F(Scenes, ASingleLoadSparesPersistentRootsAndCompletesBetweenWakeAndStart) {
    defineScene("menu", 1);
    // Differs from the first in case alone, and both can be loaded; the last check shows that
    // names must match exactly.
    defineScene("Menu");
    scenes::load(1);
    runFrames();
    const Ref<Object> service = Object::create("service");
    service->makePersistent();
    Probe::takeTrace();

    Operation load = scenes::load("Menu");
    // A held load stops at 0.9 and leaves the old scene untouched.
    load.setHeld(true);
    runFor(1);
    EXPECT_EQ(load.progress(), 0.9f);
    EXPECT_EQ(Probe::takeTrace(), "");

    std::string atCompletion;
    // Owned by the persistent object, which outlives the switch. Taking the trace here splits it
    // at completion, so the start is seen separately.
    load.onDone({*service, [&] { atCompletion = Probe::takeTrace(); }});
    load.setHeld(false);
    runFrames();
    EXPECT_EQ(atCompletion, "menu.disable menu.destroy Menu.wake Menu.enable");
    EXPECT_EQ(Probe::takeTrace(), "Menu.start");
    EXPECT_EQ(scenes::active().name(), "Menu");
    EXPECT_THROW(scenes::load("MENU"), std::out_of_range);
}

TEST_F(Scenes, AdditiveLoadsQueueInOrderAndMergeWithoutCallbacks) {
    for (const char* name : {"menu", "map", "hud"}) defineScene(name);
    scenes::load("menu");
    scenes::load("map", LoadMode::Additive);
    scenes::unload("menu");
    const Operation last = scenes::load("hud", LoadMode::Additive);
    // Operations run in the order asked for, so the last being done means the earlier ones are
    // too.
    ASSERT_TRUE(runUntil([&] { return last.done(); }));
    EXPECT_EQ(findByName("menu"), nullptr);
    scenes::setActive(*scenes::find("hud"));
    EXPECT_EQ(Object::create("new").scene().name(), "hud");

    Probe::takeTrace();
    scenes::merge(*scenes::find("hud"), *scenes::find("map"));
    EXPECT_EQ(Probe::takeTrace(), "");
    EXPECT_EQ(scenes::loaded().size(), 1);
    // The roots "hud" and "new" have joined "map" in the one scene left.
    EXPECT_EQ(scenes::active().roots().size(), 3);
}

struct BackgroundScenes : EngineTest {
    BackgroundScenes() : EngineTest({.lockstep = false}) {}
};

TEST_F(BackgroundScenes, FramesGoOnWhileASceneIsPrepared) {
    std::latch release(1);
    scenes::define({.name = "slow", .prepare = [&] {
                        // Blocks until the test lets go, so the frames below could not run if
                        // preparing took place on their thread. The function returned builds the
                        // scene afterwards.
                        release.wait();
                        return [] { Object::create("made"); };
                    }});
    const Operation load = scenes::load("slow");
    runFor(1);
    EXPECT_GT(load.progress(), 0);
    EXPECT_LT(load.progress(), 0.9f);
    release.count_down();
    while (!load.done()) runFrames();
    EXPECT_NE(findByName("made"), nullptr);
}

}  // namespace
}  // namespace umber
