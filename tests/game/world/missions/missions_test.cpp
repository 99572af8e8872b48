/*
 * Tests the parts of the missions on small objects built by hand, without a map or a match. The
 * parts talk through the static events of DelegatesHandler, so the fixture keeps one Steps
 * listener in the scene and the tests read its count to see whether a step has ended. Dialogue,
 * waves, story levels, the arrow and building are each set up in the test or by panel(), then
 * driven by their public methods while runFor and runFrames let time pass. Flags in GlobalConstant
 * and the stored mission are set by a test before the code that reads them runs.
 */
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "game/core/state/global_constant.h"
#include "game/player/gadgets/crafting.h"
#include "game/world/missions/guide_text.h"
#include "game/world/missions/mission_events.h"
#include "game/world/missions/mission_utilities.h"
#include "game/world/modes/level_manager.h"
#include "support/engine_test.h"

namespace umber {
namespace {

/// Counts the mission steps that end.
struct Steps : Component {
    int done = 0;
    // Subscribes with the component itself as the key, so hiding its object ends its own
    // subscription and leaves those of other Steps alone.
    void onEnable() override {
        DelegatesHandler::TaskDone.add(*this, [this] { ++done; });
    }
    void onDisable() override { DelegatesHandler::TaskDone.remove(*this); }
};

struct Missions : EngineTest {
    // Declared before steps, which is initialised from it: members are initialised in the order of
    // their declaration.
    Object& counterObject = build("Counter", [](Object& root) { root.add<Steps>(); });
    Steps& steps = counterObject.require<Steps>();

    /// A dialogue panel with its buttons, its HUD and the HUD's mission-complete panel stand-in.
    struct Panel {
        GuidController& guide;
        Object& mainControl;
    };
    // Builds a dialogue ready for ShowText. The controller sits on the root and not on the panel,
    // so it stays active while the panel is hidden. The lines are put in afterwards and may be
    // none at all.
    Panel panel(std::vector<std::string> lines) {
        Object& root = build("Dialogue", [](Object& root) {
            auto& guide = root.add<GuidController>();
            Object& pannel = root.addChild("Panel");
            guide.sentence = pannel.add<ui::Label>();
            guide.speakerName = pannel.addChild("Speaker").add<ui::Label>();
            guide.portrait = pannel.addChild("Portrait");
            guide.guidPannel = pannel;
            guide.btnContinue = pannel.addChild("Continue");
            guide.btnSkip = pannel.addChild("Skip");
            guide.mainControl = root.addChild("Controls");
            pannel.hide();
        });
        auto& guide = root.require<GuidController>();
        guide.sentenceList = std::move(lines);
        return {guide, *guide.mainControl};
    }
};

TEST_F(Missions, TaskDoneReachesEveryEnabledListenerAndNoneWhoseOwnerIsGone) {
    Object& other = build("Other", [](Object& root) { root.add<Steps>(); });
    Object& gone = build("Gone", [](Object& root) { root.add<Steps>(); });
    // Destroyed before the event is raised, so a subscription that outlived its owner would be
    // called here.
    destroyNow(gone);
    DelegatesHandler::OnTaskDid();
    EXPECT_EQ(steps.done, 1);
    EXPECT_EQ(other.require<Steps>().done, 1);

    other.hide();
    DelegatesHandler::OnTaskDid();
    EXPECT_EQ(steps.done, 2);
    EXPECT_EQ(other.require<Steps>().done, 1) << "a hidden point no longer listens";
}

TEST_F(Missions, MissionCompletedFiresOncePerSetOfSubscriptions) {
    int calls = 0;
    DelegatesHandler::MissionCompleted.add(steps, [&] { ++calls; });
    DelegatesHandler::OnMissioncomplete();
    // Raising this event also drops its subscriptions, so the second call finds nobody and the
    // count stays at 1. TaskDone differs: its listeners hear it again at each call.
    DelegatesHandler::OnMissioncomplete();
    EXPECT_EQ(calls, 1);
    DelegatesHandler::OnStealDid();  // Nobody listens: nothing happens.
}

TEST_F(Missions, AOneLineDialogueFinishesOnContinueAndMovesTheStepOn) {
    const Panel p = panel({"Hi."});
    // Raised by hand so that the check for false below shows that the end of the dialogue cleared
    // it.
    GlobalConstant::isguide = true;
    p.guide.ShowText();
    EXPECT_FALSE(p.mainControl.isActive());
    // The button comes up once the line is typed out, so waiting for it is waiting for the typing.
    ASSERT_TRUE(runUntil([&] { return p.guide.btnContinue->isActive(); }, 1));
    EXPECT_EQ(p.guide.sentence->text(), "Hi.");
    p.guide.ContinueButton();
    EXPECT_EQ(steps.done, 1);
    EXPECT_FALSE(GlobalConstant::isguide);
    EXPECT_FALSE(p.guide.guidPannel->isActive());
    EXPECT_TRUE(p.mainControl.isActive());
}

TEST_F(Missions, SkipShowsTheWholeLineAndExitFinishesLikeTheLastContinue) {
    // Two lines, so that leaving on the first shows that ExitButton ends the whole dialogue and
    // does not just go on to the second.
    const Panel p = panel({"A long first line that takes a while to type.", "A second line."});
    GlobalConstant::isguide = true;
    p.guide.ShowText();
    // Three frames are too few to type this line, so the skip comes in the middle of it.
    runFrames(3);
    p.guide.skipBtn();
    runFrames(2);
    EXPECT_EQ(p.guide.sentence->text(), "A long first line that takes a while to type.");
    EXPECT_TRUE(p.guide.btnContinue->isActive());
    EXPECT_FALSE(p.guide.btnSkip->isActive());

    p.guide.ExitButton();
    EXPECT_EQ(steps.done, 1);
    EXPECT_FALSE(GlobalConstant::isguide);
    EXPECT_TRUE(p.mainControl.isActive());
    // Time enough for typing that was still running to move turn on or to end the step a second
    // time.
    runFor(1);
    EXPECT_EQ(p.guide.turn, 0);
    EXPECT_EQ(steps.done, 1) << "the typing stopped with the panel";
}

// The bartender's lines came under Rosa's name and face, with his name as the first word of what she said.
TEST_F(Missions, ALineThatNamesItsSpeakerShowsHisNameAndNotTheGuidesFace) {
    const Panel p = panel({"Bartender: Out back by the water.", "Next: the gym.", "Bartender: Hi."});
    // A line is split at its colon when the word before it is in this list. "Bartender: Hi." gives
    // the name BARTENDER and the text "Hi.", while "Next: the gym." stays whole, as "Next" is not
    // listed.
    p.guide.speakers = {"Bartender"};
    const auto shows = [&](const char* speaker, const char* line, bool face) {
        ASSERT_TRUE(runUntil([&] { return p.guide.btnContinue->isActive(); }, 2));
        EXPECT_EQ(p.guide.speakerName->text(), speaker);
        EXPECT_EQ(p.guide.sentence->text(), line);
        EXPECT_EQ(p.guide.portrait->isActive(), face);
        p.guide.ContinueButton();
    };
    p.guide.ShowText();
    shows("BARTENDER", "Out back by the water.", false);
    // A line of Rosa's own may start with a word and a colon too; it is hers, and her face is back.
    shows("ROSA", "Next: the gym.", true);
    shows("BARTENDER", "Hi.", false);
}

TEST_F(Missions, AnEmptyDialogueFinishesAtOnce) {
    const Panel p = panel({});
    GlobalConstant::isguide = true;
    // With no line to show, there is no Continue to wait for: ShowText ends the step itself,
    // before any frame has run.
    p.guide.ShowText();
    EXPECT_EQ(steps.done, 1);
    EXPECT_FALSE(GlobalConstant::isguide);
    EXPECT_FALSE(p.guide.guidPannel->isActive());
}

TEST_F(Missions, TheEndOfAMissionsOwnLinesDoesNotMoveTheNextMissionOnAndTheSecondEndStillReachesThePanel) {
    const Panel p = panel({"Done."});
    p.guide.ShowText();
    DelegatesHandler::OnMissioncomplete();  // Three seconds after the end point, with the lines still up.
    runFrames(2);
    // This is the last line, so Continue would normally raise TaskDone. The mission it belonged to
    // is over by now, and the step it would end is the next mission's.
    p.guide.ContinueButton();
    EXPECT_EQ(steps.done, 0);

    // The next mission's lines end normally, and its end is heard again.
    p.guide.ShowText();
    ASSERT_TRUE(runUntil([&] { return p.guide.btnContinue->isActive(); }, 1));
    p.guide.ContinueButton();
    EXPECT_EQ(steps.done, 1);
    // Raising MissionCompleted dropped the panel's subscription, so it is here because the panel
    // has subscribed again since.
    EXPECT_TRUE(DelegatesHandler::MissionCompleted.has(p.guide));
}

TEST_F(Missions, WavesReleaseTheirEnemiesOnlyOnceAllBeforeThemAreDeadAndNeverMoreThanThereAre) {
    // The expected numbers are running totals. Waves of 2 and 3 show 2 and then 5 enemies; waves
    // of 2 and 5 would come to 7, but with 4 enemies the second stops at 4.
    const struct {
        std::vector<int> waves;
        int enemies;
        std::vector<int> activeAfterEachWave;
    } cases[] = {{{2, 3}, 5, {2, 5}}, {{2, 5}, 4, {2, 4}}};
    for (const auto& c : cases) {
        std::vector<Ref<Object>> enemies;
        for (int i = 0; i < c.enemies; ++i) {
            Object& enemy = Object::create("Enemy");
            enemy.hide();
            enemies.emplace_back(&enemy);
        }
        Object& fight = build("Fight", [&](Object& root) {
            auto& waves = root.add<EnemyWaves>();
            waves.enemies = enemies;
            for (const int size : c.waves) waves.enemiesWaves.push_back({size});
        });
        // The first wave needs no call to NextWave: it is out after one frame.
        runFrames(1);
        const auto active = [&] {
            return std::ranges::count_if(enemies, [](const Ref<Object>& e) { return e->isActive(); });
        };
        EXPECT_EQ(active(), c.activeAfterEachWave[0]);
        auto& waves = fight.require<EnemyWaves>();
        // One kill out of the first wave's two, so this call must release nobody.
        waves.WaveKillCount = 1;
        waves.NextWave();
        EXPECT_EQ(active(), c.activeAfterEachWave[0]) << "one of the first wave is still alive";
        waves.WaveKillCount = c.waves[0];
        waves.NextWave();
        EXPECT_EQ(active(), c.activeAfterEachWave[1]);
        // One call past the last wave: waveCount must stay at the number of waves, 2 in both
        // cases, and not run on.
        waves.NextWave();
        EXPECT_EQ(waves.waveCount, int(c.waves.size()));
        destroyNow(fight);
        // The enemies were not made under the fight, so they are destroyed one by one before the
        // next case.
        for (const Ref<Object>& enemy : enemies) destroyNow(*enemy);
    }
}

TEST_F(Missions, TheLastKillReportedToTheStoryMovesTheStepOnThreeSecondsLater) {
    Object& mode = build("Story", [](Object& root) { root.add<LevelManager>(); });
    auto& story = mode.require<LevelManager>();
    // Two deaths end the step, whichever side they are from. Four seconds after the first, nothing
    // has happened; after the second, the step is still open at 2.9 s and done at 3.1 s.
    story.Count1 = 2;
    story.OnDeath(Team::AI);
    runFor(4);
    EXPECT_EQ(steps.done, 0);
    story.OnDeath(Team::Player);
    runFor(2.9f);
    EXPECT_EQ(steps.done, 0);
    runFor(0.2f);
    EXPECT_EQ(steps.done, 1);
}

TEST_F(Missions, TheStoredMissionPicksTheLevelAndWrapsRound) {
    Object& mode = build("Story", [](Object& root) {
        auto& story = root.add<LevelManager>();
        for (int i = 0; i < 3; ++i) {
            Object& level = root.addChild("Level" + std::to_string(i));
            story.levels.push_back(level.add<LevelHandle>());
            level.hide();
        }
    });
    auto& story = mode.require<LevelManager>();
    // A number beyond the last level wraps round: with three levels, 7 leaves a remainder of 1, so
    // the second level is shown.
    prefs::setInt("SelectedMission", 7);
    story.NextLevel();
    EXPECT_EQ(story.currentLevel.get(), story.levels[1].get());
    EXPECT_TRUE(story.levels[1]->object().isActive());
    prefs::setInt("SelectedMission", 2);
    story.NextLevel();
    // Going to another level must also hide the one before, or two would be active together.
    EXPECT_FALSE(story.levels[1]->object().isActive());
    EXPECT_TRUE(story.levels[2]->object().isActive());
}

TEST_F(Missions, TheArrowShowsTheWayToTheCarThatAPointNeedsWhileHeIsOnFootAndThenToThePoint) {
    Object& holder =
        build("MissionArrow", [](Object& root) { root.add<ArrowManager>().arrow = root.addChild("Arrow"); });
    // The cab lies along z and the pick-up along x, so the arrow cannot pass for pointing at both.
    Object& cab = build("Cab", [](Object& root) { root.setPosition({0, 0, 20}); });
    Object& pickUp = build("PickUp", [&](Object& root) {
        root.setPosition({30, 0, 0});
        auto& point = root.add<GuideText>();
        point.isDialoguePoint = false;
        point.isPassengerPoint = true;
        point.ride = cab;
    });
    Object& arrow = *holder.require<ArrowManager>().arrow;
    const auto pointsAt = [&](const Object& goal) {
        // The dot product of two unit vectors is the cosine of the angle between them; 0.999
        // allows about two and a half degrees.
        return dot(arrow.forward(), normalized(goal.position() - arrow.position())) > 0.999f;
    };
    GlobalConstant::isOnVehicle = false;
    // The arrow gets a second to come round before it is measured.
    runFor(1);
    EXPECT_TRUE(pointsAt(cab)) << "on foot he is shown the way to the cab first";
    GlobalConstant::isOnVehicle = true;
    runFor(1);
    EXPECT_TRUE(pointsAt(pickUp)) << "in a car, to the fare";
    GlobalConstant::isOnVehicle = false;
    cab.hide();
    runFor(1);
    EXPECT_TRUE(pointsAt(pickUp)) << "with the cab gone, to the point whatever he comes in";
}

TEST_F(Missions, TwoHundredWoodBuildFourteenPiecesAndThenBuildingStops) {
    Object& builder = build("Builder", [](Object& root) {
        auto& craft = root.add<CraftingSys>();
        Object& ghost = root.addChild("Ghost");
        ghost.add<Crafted>().offset = {0, 1, 0};
        craft.dummymodel.push_back(ghost);
        craft.pieces.push_back(Template("Piece", [](Object&) {}));
        craft.allmasks.push_back(LayerMask::all());
        craft.instpt = root.addChild("Built");
    });
    runFrames(1);
    auto& craft = builder.require<CraftingSys>();
    // The controller has taken the offset over from the Crafted on its ghost model during that
    // frame.
    EXPECT_EQ(craft.offset, Vec3(0, 1, 0));
    craft.SwitchCraft(true);
    int built = 0;
    // A piece costs 15 wood and is built while any is left: after 13 pieces 200 - 195 = 5 remain,
    // the fourteenth is still built, and the count ends at -10.
    while (craft.woodsCount > 0) {
        craft.CreateModel();
        ++built;
    }
    EXPECT_EQ(built, 14);
    EXPECT_EQ(craft.woodsCount, -10);
    EXPECT_EQ(craft.instpt->childCount(), 14);
    EXPECT_TRUE(craft.crafting);
    // The try without wood builds nothing and switches building off, which the last piece itself
    // had not done.
    craft.CreateModel();
    EXPECT_FALSE(craft.crafting);
    craft.SwitchCraft(true);
    EXPECT_FALSE(craft.crafting) << "no wood, no building";
}

}  // namespace
}  // namespace umber
