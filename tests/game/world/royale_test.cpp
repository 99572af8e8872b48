/*
 * Plays the battle royale on the Island map, from the plane to the end screen. A match goes
 * through OnEjectButton, which sends the bots out, and OnSpawnPlayer, which drops the player;
 * jump() does both. The tests then report deaths to the GameController or damage bots, and check
 * the outcome, the camera, the spectator's panel and the results. Many of them set
 * royale().Count1, the number still in the match, to bring the end within one death, so it must be
 * set after the jump, which sets it itself.
 */
#include "content/maps/island/island_layout.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "game/core/profile/stats_manager.h"
#include "game/player/camera/player_camera.h"
#include "game/player/control/character_info.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/gadgets/sky_diving_controller.h"
#include "game/player/hud/game_ui.h"
#include "game/world/ai/soldier/ai.h"
#include "game/world/modes/battle_royale.h"
#include "game/world/modes/end_screens.h"
#include "game/world/modes/spectate_ui.h"
#include "match_test.h"

namespace umber {
namespace {

class Royale : public MatchTest {
protected:
    void SetUp() override { startMatch(1, "Island"); }

    BattleRoyale& royale() const { return mode<BattleRoyale>(); }
    PlaneEntryController& plane() const { return *PlaneEntryController::instance; }
    AI& bot(int index) const { return *royale().Enemies.at(std::size_t(index)); }

    /// What the player's gun would do to it.
    static void shoot(AI& bot, float value = 1000) {
        // The player is named as the killer, both by his info and by his object. The default of
        // 1000 is ten times a bot's health of 100, so one call fells it.
        bot.TakeDamage({value, StatsManager::Instance->playerInfo, 0, GameController::Instance->MainPlayer});
    }
    // Leaves the player falling and not yet landed: a test that needs him on the ground must open
    // the parachute and wait.
    void jump() {
        plane().OnEjectButton();
        runFor(0.1f);
        plane().OnSpawnPlayer();
        runFrames();
    }
};

TEST_F(Royale, IsDecidedOnlyAfterTheJumpAndOnlyOnce) {
    // The bots and the player himself.
    const int contestants = royale().maxEnemies() + 1;
    plane().OnEjectButton();
    ASSERT_TRUE(runUntil([&] { return bot(1).object().isActive(); }, 3));
    // A bot shot on its way down has its brain and its health already.
    EXPECT_EQ(bot(0).maxHealth, 100);
    shoot(bot(0));
    shoot(bot(1));
    // Two bots are dead, but the player is still aboard and the count is not set yet, so nothing
    // may be decided.
    EXPECT_FALSE(host().hasEnded);

    plane().OnSpawnPlayer();
    runFrames();
    EXPECT_EQ(royale().Count1, contestants - 2) << "the early deaths are taken off the count set at the jump";

    // Two left, the player and one bot: the next bot's death leaves him alone and wins him the
    // match.
    royale().Count1 = 2;
    host().OnDeath(Team::Free);
    EXPECT_TRUE(host().hasEnded);
    EXPECT_TRUE(host().IsGameWin);
    // Neither of these may count: the win stands, one event has been sent, and Count1 stays at 1
    // where another death would take it to 0.
    host().OnDeath(Team::Free);
    host().OnPlayerDeath({});
    EXPECT_TRUE(host().IsGameWin) << "a death after the end changes nothing";
    EXPECT_EQ(count("Win_0"), 1);
    EXPECT_EQ(count("Lose_0"), 0);
    EXPECT_EQ(royale().Count1, 1);
}

TEST_F(Royale, ThePlayersLastDeathBesideOneBotIsALossWithNothingToWatch) {
    jump();
    // The player and one bot. His death leaves a single contestant, so the match is over at once
    // and there is no fight left to watch.
    royale().Count1 = 2;
    host().OnPlayerDeath({40, bot(0).myInfo, 1, bot(0).object()});
    EXPECT_TRUE(host().hasEnded);
    EXPECT_FALSE(host().IsGameWin);
    EXPECT_FALSE(host().IsSpectate);
    EXPECT_EQ(count("Lose_0"), 1);
    EXPECT_EQ(count("Win_0"), 0);
    EXPECT_FALSE(GameUI::Instance->spectateUI->object().isActiveInScene());
    runFrames();
    EXPECT_TRUE(findFirst<GameEnd>()->object().isActiveInScene());
}

TEST_F(Royale, TheSpectatorFollowsEachNewKillerAndTheBotsDecideAgainstHim) {
    jump();
    runFor(2);
    host().OnPlayerDeath({40, bot(0).myInfo, 1, bot(0).object()});
    EXPECT_TRUE(host().IsSpectate);
    const SpectateUI& spectate = *GameUI::Instance->spectateUI;
    EXPECT_EQ(spectate.killerName->text(), bot(0).myInfo->name);
    EXPECT_EQ(spectate.endTitle->text(), "END");
    const int rank = std::stoi(spectate.killerRank->text());
    EXPECT_GE(rank, 1);
    EXPECT_LE(rank, 19);
    EXPECT_EQ(spectate.watching->text(), "WATCHING YOUR KILLER");

    ASSERT_TRUE(runUntil([&] { return bot(3).object().isActive(); }, 5));
    // Four, so that the death of bot 1 leaves three and the match goes on while the view changes.
    royale().Count1 = 4;
    // Bot 0, whom he was watching, is not hurt: the view moves because somebody else made the
    // newest kill.
    bot(1).TakeDamage({1e6f, bot(2).myInfo, 1, bot(2).object()});
    EXPECT_EQ(PlayerCamera::Instance->target.get(), &bot(2).object());
    EXPECT_EQ(spectate.killerName->text(), bot(2).myInfo->name);
    EXPECT_EQ(spectate.watching->text(), "NOW WATCHING") << "the one named has not killed him";

    // Bot 3's death leaves one contestant, but the player died before, so it is a loss although he
    // is named as the killer.
    royale().Count1 = 2;
    shoot(bot(3));
    EXPECT_TRUE(host().hasEnded);
    EXPECT_FALSE(host().IsGameWin);
    EXPECT_EQ(count("Lose_0"), 1);
}

// Felled by nobody, the circle or a fall, his body is taken away and the end comes at once: the view it holds stands
// back from where he lay, as from someone standing there, rather than look down on bare ground.
TEST_F(Royale, HisDeathWithNoKillerEndsItOverTheSpotWhereHeFell) {
    jump();
    runFor(2);
    // Taken before the death, since the body is gone afterwards and the view has to be compared
    // with this spot.
    const Vec3 fell = host().MainPlayer->position();
    host().OnPlayerDeath({});
    EXPECT_TRUE(host().hasEnded);
    const PlayerCamera& camera = *PlayerCamera::Instance;
    ASSERT_TRUE(camera.target);
    EXPECT_NE(camera.target.get(), host().MainPlayer.get()) << "his body is gone";
    EXPECT_TRUE(camera.target->isActiveInScene());
    EXPECT_LT(distance(camera.target->position(), fell), 1.5f);
}

// Nobody is told of a death with no killer, so his entry stood among the living, and with a kill or two he was
// "ELIMINATED" at "#1". Felled or not, he places after those still standing.
TEST_F(Royale, HeIsPlacedAfterTheLivingWhenNothingFelledHim) {
    jump();
    runFor(2);
    // The list of the others is cut down to one living contestant, so the table has two entries
    // and the second place is the last.
    const InfoPtr standing = host().Info();
    host().Info_AI = {standing};
    // Three kills would put him first if kills alone decided, so a rank of #2 shows that the
    // living come before him.
    StatsManager::Instance->playerInfo->Kill = 3;
    host().OnPlayerDeath({});
    ASSERT_TRUE(host().hasEnded);
    runFrames();
    const GameEnd& end = *findFirst<GameEnd>();
    EXPECT_EQ(end.title->text(), "ELIMINATED");
    EXPECT_EQ(end.currentRank->text(), "#2");
}

// A bot that dies with no killer while he watches ends the match as a loss, but is not his death: the view stays
// with the one watched, rather than go to where the player fell long before.
TEST_F(Royale, ABotsDeathWithNoKillerLeavesTheViewOnTheOneWatched) {
    jump();
    runFor(2);
    host().OnPlayerDeath({40, bot(0).myInfo, 1, bot(0).object()});
    ASSERT_TRUE(host().IsSpectate);
    // This death would leave two contestants, so the count does not end the match here; the
    // missing killer does.
    royale().Count1 = 3;
    bot(1).TakeDamage({1e6f});
    EXPECT_TRUE(host().hasEnded);
    EXPECT_EQ(PlayerCamera::Instance->target.get(), &bot(0).object());
}

TEST_F(Royale, BotsThatAllFallAtOnceAreReplacedOnceTheyAreReset) {
    jump();
    // Waits until as many bots have been sent out as there are bodies, so that the next loop fells
    // the whole pool at once.
    ASSERT_TRUE(runUntil([&] { return royale().spawnEnemies == int(royale().Enemies.size()); }, 25));
    for (const Ref<AI>& each : royale().Enemies) shoot(*each);
    // A fallen bot's body is used again after a while; these seconds cover that wait and the
    // replacements' arrival.
    runFor(3.5f);
    const auto standing = std::ranges::count_if(
        royale().Enemies, [](const Ref<AI>& each) { return each->object().isActive() && each->IsAlive; });
    EXPECT_GT(standing, 0) << "the match would never end with nobody left to fight";
    EXPECT_EQ(royale().spawnEnemies, royale().maxEnemies());
}

TEST_F(Royale, TheEndScreenListsThePlayerOnceAndShowsOnlyFilledRows) {
    jump();
    const InfoPtr survivor = host().Info();
    // One survivor and the player make two, hence "/2", a second row that is filled and a third
    // that stays hidden.
    host().Info_AI = {survivor};
    host().OnGameEnd(true);
    runFrames();
    GameEnd& end = *findFirst<GameEnd>();
    EXPECT_EQ(end.title->text(), "CHAMPION");
    EXPECT_EQ(end.maxPlayers->text(), "/2");
    EXPECT_TRUE(end.second->isActive());
    EXPECT_FALSE(end.third->isActive());
    end.Show(true);
    EXPECT_EQ(end.maxPlayers->text(), "/2") << "showing it again lists the player only once";
}

TEST_F(Royale, TheDiveHaltsAtAHundredMetresAndLandsTheParachuteOnItsFeet) {
    SkyDivingController& dive = *SkyDivingController::instance;
    Object& player = *host().MainPlayer;
    const auto height = [&] {
        // Measured from the ground below him, since the island is not flat.
        return player.position().y - content::island::groundHeight({player.position().x, player.position().z});
    };
    jump();
    EXPECT_TRUE(GlobalConstant::isSkyDiving) << "what was measured aboard must not end the fall";
    EXPECT_FALSE(dive.openInventry->isActive());
    ASSERT_TRUE(runUntil([&] { return dive.openInventry->isActive(); }, 20));
    EXPECT_LT(height(), 100);
    // The halt comes in the first frame below a hundred metres, so up to three metres of overshoot
    // are allowed.
    EXPECT_GT(height(), 97);
    runFor(1);
    EXPECT_GT(height(), 97) << "it hangs there until a way down is chosen";

    dive.OnOpenParachute();
    EXPECT_FALSE(dive.openInventry->isActive());
    ASSERT_TRUE(runUntil([&] { return !dive.isStartDiving; }, 30));
    EXPECT_LT(height(), 3);
    // The zone comes up once he is down, so it also serves as the sign that the landing is
    // complete.
    ASSERT_TRUE(runUntil([&] { return royale().shrinkZone->isActive(); }, 2));
    EXPECT_FALSE(GlobalConstant::isParachute);
    const Object* onFoot = findByName("PlayerSet");
    ASSERT_NE(onFoot, nullptr) << "the HUD is back on foot";
}

/// With the second hero chosen, whose rig is not the one that comes first in the player.
class RoyaleAsSecondHero : public Royale {
protected:
    // Replaces the base's SetUp and does not call it: the hero has to be stored before the match
    // is built, which reads the choice.
    void SetUp() override {
        prefs::setInt("CurrentCharacter", 1);
        startMatch(1, "Island");
    }
};

TEST_F(RoyaleAsSecondHero, TheCanopyHangsFromTheWornHerosHandsAndHisGunIsOnHisBackOnceLanded) {
    SkyDivingController& dive = *SkyDivingController::instance;
    jump();
    const ThirdPersonUserControl& control = host().MainPlayer->require<ThirdPersonUserControl>();
    const CharacterInfo& worn = *control.charInfo;
    // Makes sure that the second hero is the one worn; otherwise the checks on his hands would
    // prove nothing.
    ASSERT_EQ(&worn.object(), control.characters.at(1).get());
    EXPECT_EQ(dive.rightHandIk.get(), worn.rightHand.get());
    EXPECT_EQ(dive.leftHandIk.get(), worn.leftHand.get());

    ASSERT_TRUE(runUntil([&] { return dive.openInventry->isActive(); }, 20));
    ASSERT_TRUE(DummyBackWeapons::instance);
    const DummyBackWeapons& back = *DummyBackWeapons::instance;
    EXPECT_TRUE(back.object().isInside(worn.object()));
    EXPECT_FALSE(back.dummyWeapons.at(0)->isActive()) << "nothing on his back in the air";
    dive.OnOpenParachute();
    ASSERT_TRUE(runUntil([&] { return royale().shrinkZone->isActive(); }, 30));
    EXPECT_TRUE(back.dummyWeapons.at(0)->isActiveInScene()) << "the stored weapon, 0 by default";
    EXPECT_EQ(back.currentDummy.get(), back.dummyWeapons.at(0).get());
    EXPECT_FALSE(back.dummyWeapons.at(1)->isActive());
}

}  // namespace
}  // namespace umber
