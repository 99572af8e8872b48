/*
 * Tests what carries the game between scenes: delayed loads, map swaps, fades, stored settings and
 * progress bars. Services are started by each test that needs them, after any prefs that they
 * should read have been written. Small scenes defined on the spot count their builds, so a lost or
 * doubled load shows up as a number. Time is stepped by hand, and one test freezes it to show that
 * loading goes on regardless.
 */
#include "content/scenes/scene_list.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "game/core/menu/canvas_manager.h"
#include "game/core/settings/settings.h"
#include "game/core/flow/loading.h"
#include "game/core/flow/scene_handler.h"
#include "game/core/widgets/widgets.h"
#include "support/services_test.h"

namespace umber {
namespace {

using Flow = ServicesTest;

TEST_F(Flow, ALoadSurvivesAFreezeAndASecondRequest) {
    int loads = 0;
    scenes::define({.name = "Target", .build = [&] { ++loads; }});
    startServices();
    Bramoli::SceneHandler::Instance->LoadLevel("Target", 0.2f);
    runFor(1);
    time::setScale(0);
    // Arrives while the first load is still pending and with no delay of its own; it must neither
    // hasten that load nor add a second one.
    Bramoli::SceneHandler::Instance->LoadLevel("Target", 0);
    runFor(1.8f);
    EXPECT_EQ(loads, 0);
    runFor(6);
    EXPECT_EQ(loads, 1);
    // The finished load also lifts the freeze, so the new scene does not start at time scale 0.
    EXPECT_EQ(time::scale(), 1);
    EXPECT_EQ(findFirst<Bramoli::Loading>(), nullptr);
}

TEST_F(Flow, TheMenuLeavesTheSoundOffWhenTheSettingsSaySo) {
    content::defineScenes();
    startServices();
    // Set after the services have started, so that reading stored settings cannot overwrite it.
    Settings::sound = false;
    scenes::load("Mainmenu");
    ASSERT_TRUE(runUntil([] { return bool(CanvasManager::Instance); }));
    EXPECT_TRUE(audio::isListenerPaused());
}

TEST_F(Flow, StoredSettingsBeyondWhatTheScreenOffersAreBroughtIntoItsRange) {
    // Written before startServices(), which reads the stored values and clamps them.
    prefs::setFloat("UmberxSensitivity", 100000);
    prefs::setFloat("UmberySensitivity", -50);
    prefs::setInt("UmbergraphicsQuality", 9);
    startServices();
    EXPECT_EQ(Settings::xSensitivity, Settings::kMostSensitivity);
    EXPECT_EQ(Settings::ySensitivity, Settings::kLeastSensitivity);
    EXPECT_EQ(Settings::graphicsQuality, Settings::kBestGraphics);
}

TEST_F(Flow, AMapIsLoadedOnceAndReplacesTheOneBefore) {
    startServices();
    Bramoli::SceneHandler& handler = *Bramoli::SceneHandler::Instance;
    for (const std::string& name : handler.mapsName) scenes::define({.name = name, .build = [] {}});
    int ready = 0;
    for (const int map : {0, 0, 2}) {
        // Subscribed anew for every load. Three loads give 3 calls and not 1 + 2 + 3 = 6, so a
        // subscription serves one announcement.
        handler.OnLoadLevel.subscribe(handler, [&] { ++ready; });
        handler.LoadMap(map);
        runFrames(4);
    }
    EXPECT_EQ(ready, 3);
    // Map 0 asked for twice and then map 2 leave one map loaded beside one other scene.
    EXPECT_EQ(scenes::loaded().size(), 2);
    EXPECT_NE(scenes::find(handler.mapsName[2]), nullptr);
}

TEST_F(Flow, AFadeAnnouncesItsMiddleAndClears) {
    Object& veil = Object::create("Veil");
    const ui::Picture& picture = veil.add<ui::Picture>();
    veil.add<ScreenFader>();
    float middle = 0;
    // Time multiplied by opacity checks both at once: 2 s in at full opacity gives 2, and a late
    // signal or a half-clear veil would miss it.
    ScreenFader::Switch.subscribe(veil, [&] { middle = time::now() * picture.color.a; });
    ScreenFader::Instance()->Fade(2);
    runFor(4.3f);
    EXPECT_NEAR(middle, 2, 0.1f);
    EXPECT_EQ(picture.color.a, 0);
}

TEST_F(Flow, AProgressBarGrowsToItsShareInASecondOrShowsItAtOnce) {
    Object& bar = Object::create("Bar");
    auto& progress = bar.add<ProgressUI>();
    progress.title = bar.addChild("Title").add<ui::Label>();
    progress.count = bar.addChild("Count").add<ui::Label>();
    progress.filler = bar.addChild("Fill").add<ui::Picture>();

    progress.Show(50, 200, "WIN RATE");
    EXPECT_EQ(progress.title->text(), "WIN RATE");
    runFor(0.5f);
    // Halfway through the second the bar must be under way but short of its target, 50 / 200 =
    // 0.25.
    EXPECT_GT(progress.filler->fill(), 0.05f);
    EXPECT_LT(progress.filler->fill(), 0.2f);
    runFor(0.6f);
    EXPECT_FLOAT_EQ(progress.filler->fill(), 0.25f);
    EXPECT_EQ(progress.count->text(), "25%");

    // Without a title the bar jumps to 150 / 200 with no time passing, and the count has no
    // percent sign.
    progress.Show(150, 200);
    EXPECT_FLOAT_EQ(progress.filler->fill(), 0.75f);
    EXPECT_EQ(progress.count->text(), "75");
}

}  // namespace
}  // namespace umber
