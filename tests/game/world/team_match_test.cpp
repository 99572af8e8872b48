#include <set>

#include "content/templates/fighters/soldier.h"
#include "engine/animation/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "game/core/layers.h"
#include "game/core/profile/inventory.h"
#include "game/core/profile/stats_manager.h"
#include "game/player/camera/player_camera.h"
#include "game/player/health/health_controller.h"
#include "game/player/hud/game_ui.h"
#include "game/player/hud/hud_gauges.h"
#include "game/player/hud/message_handler.h"
#include "game/services/ads/ad_placements.h"
#include "game/shop/loot/mestory.h"
#include "game/world/ai/soldier/ai.h"
#include "game/world/ai/soldier/ai_parts.h"
#include "game/world/modes/death_match.h"
#include "game/world/modes/end_screens.h"
#include "game/world/modes/spectate_ui.h"
#include "match_test.h"

namespace umber {
namespace {

class Deathmatch : public MatchTest {
protected:
    void SetUp() override { startMatch(2, "Docks"); }

    TeamMatch& match() const { return mode<TeamMatch>(); }
    AI& enemy(int index) const { return match().enemyPool->child(index).require<AI>(); }
    AI& ally(int index) const { return match().playerPool->child(index).require<AI>(); }
    Object& player() const { return *host().MainPlayer; }
};

TEST_F(Deathmatch, TheRespawnButtonBringsThePlayerBackOnceOnly) {
    player().require<HealthController>().TakeDamage({1e6f, enemy(0).myInfo, 1, enemy(0).object()});
    ASSERT_TRUE(runUntil([&] { return host().IsSpectate; }, 3));
    SpectateUI& spectate = *GameUI::Instance->spectateUI;
    EXPECT_EQ(spectate.endTitle->text(), "RESPAWN");
    EXPECT_FALSE(player().isActive());

    spectate.OnGameEnd();
    EXPECT_FALSE(host().IsSpectate);
    EXPECT_FALSE(player().require<HealthController>().isDead);
    const Vec3 start = match().getPlayerStart()->position();
    EXPECT_LT(distance(player().position(), start), 0.5f);

    // Had the five-second respawn stayed pending, it would put him back at the start a second time.
    player().setPosition(start + Vec3(6, 0, 0));
    runFor(6);
    EXPECT_GT(distance(player().position(), start), 4);
}

// Watching the killer, the camera frames him as it frames a player on his feet, and not as it looks down on the
// fallen player, which put the killer at the top of the picture or out of it.
TEST_F(Deathmatch, TheSpectateViewKeepsTheKillerInThePicture) {
    AI& killer = enemy(0);
    player().require<HealthController>().TakeDamage({1e6f, killer.myInfo, 1, killer.object()});
    ASSERT_TRUE(runUntil([&] { return host().IsSpectate; }, 3));
    const Camera& camera = *Camera::main();
    // The camera glides over to him for a second.
    runFor(1);
    for (int check = 0; check < 6; ++check) {
        runFor(0.5f);
        const Vec3 seen = camera.worldToViewport(killer.object().position() + Vec3(0, 1.2f, 0));
        ASSERT_GT(seen.z, 0) << "behind the camera, at " << check;
        EXPECT_GT(seen.y, 0.25f) << check;
        EXPECT_LT(seen.y, 0.65f) << check;
        EXPECT_GT(seen.x, 0.25f) << check;
        EXPECT_LT(seen.x, 0.75f) << check;
    }
}

// He faced the player, so the way straight from the player's camera to the place behind him went through his head:
// the glide over goes round him instead.
TEST_F(Deathmatch, TheGlideOverToTheKillerGoesRoundHim) {
    AI& killer = enemy(0);
    runFor(1);
    const Vec3 ahead = flattened(player().forward());
    killer.object().setPose(player().position() + ahead * 5.f, lookRotation(-ahead));
    killer.setEnabled(false);
    player().require<HealthController>().TakeDamage({1e6f, killer.myInfo, 1, killer.object()});
    ASSERT_TRUE(runUntil([&] { return host().IsSpectate; }, 3));
    const Camera& camera = *Camera::main();
    float nearest = kInfinity;
    for (int frame = 0; frame < 80; ++frame, runFrames())
        nearest = std::min(nearest, length(flattened(camera.object().position() - killer.object().position())));
    EXPECT_GT(nearest, 1.6f) << "metres across the ground from him";
}

// The killer falling in his turn would leave the view on his body, and then on the spot he was taken from: it goes
// to the one who felled him, and stays there when others fall elsewhere.
TEST_F(Deathmatch, WhenTheKillerFallsTheViewGoesToHisKiller) {
    AI& killer = enemy(0);
    player().require<HealthController>().TakeDamage({1e6f, killer.myInfo, 1, killer.object()});
    ASSERT_TRUE(runUntil([&] { return host().IsSpectate; }, 3));
    runFor(0.5f);
    ASSERT_EQ(PlayerCamera::Instance->target, &killer.object());
    const SpectateUI& spectate = *GameUI::Instance->spectateUI;
    EXPECT_EQ(spectate.watching->text(), "WATCHING YOUR KILLER");

    enemy(1).TakeDamage({1e6f, ally(1).myInfo, 1, ally(1).object()});
    runFrames();
    EXPECT_EQ(PlayerCamera::Instance->target, &killer.object()) << "another's death elsewhere";

    killer.TakeDamage({1e6f, ally(0).myInfo, 1, ally(0).object()});
    runFrames();
    EXPECT_EQ(PlayerCamera::Instance->target, &ally(0).object());
    EXPECT_EQ(spectate.killerName->text(), killer.myInfo->name);
    EXPECT_EQ(spectate.watching->text(), "YOUR KILLER") << "the one in the picture is not his killer";
    enemy(2).TakeDamage({1e6f, ally(2).myInfo, 1, ally(2).object()});
    runFrames();
    EXPECT_EQ(PlayerCamera::Instance->target, &ally(0).object());
}

// A wall, a stack of containers or a hill between the fallen killer and the one who felled him: the straight way over
// went through it, and for a moment the picture was of its inside, or of the island from under its ground. It cuts
// instead, and glides only where the way is clear.
TEST_F(Deathmatch, TheViewGoesToTheNextKillerThroughNoWall) {
    AI& killer = enemy(0);
    AI& next = ally(0);
    runFor(1);
    const Vec3 ahead = flattened(player().forward());
    const Vec3 start = player().position();
    killer.object().setPose(start + ahead * 5.f, lookRotation(-ahead));
    next.object().setPose(start + ahead * 25.f, lookRotation(ahead));
    // Out in the open between the sides, where others' shots would fell them before the test does.
    for (AI* each : {&killer, &next}) {
        each->setEnabled(false);
        each->Health = 1e9f;
    }
    Object& wall = Object::create("Wall");
    wall.setPose(start + ahead * 15.f + Vec3(0, 4, 0), lookRotation(ahead));
    wall.add<BoxCollider>(Vec3(30, 8, 1));
    player().require<HealthController>().TakeDamage({1e6f, killer.myInfo, 1, killer.object()});
    ASSERT_TRUE(runUntil([&] { return host().IsSpectate; }, 3));
    runFor(1.1f);

    killer.TakeDamage({2e9f, next.myInfo, 1, next.object()});
    const Camera& camera = *Camera::main();
    int cuts = 0;
    Vec3 last = camera.object().position();
    for (int frame = 0; frame < 80; ++frame, runFrames()) {
        const Vec3 now = camera.object().position();
        if (distance(now, last) > 3)
            ++cuts;
        else
            EXPECT_FALSE(physics::linecast(last, now, layers::kScenery, Triggers::Ignore)) << "into a wall at " << frame;
        last = now;
    }
    EXPECT_EQ(cuts, 1);
    EXPECT_EQ(PlayerCamera::Instance->target, &next.object());
    EXPECT_LT(distance(camera.object().position(), next.object().position()), 6) << "it is over with him";
}

// The water or a fall kills with nobody to follow; ending the match then switched to an end screen that a deathmatch
// does not have, and left him an empty screen until the clock ran out.
TEST_F(Deathmatch, ADeathWithNoKillerIsARespawnToo) {
    GlobalConstant::playerHealth = -1;
    ASSERT_TRUE(runUntil([&] { return host().IsSpectate; }, 3));
    SpectateUI& spectate = *GameUI::Instance->spectateUI;
    EXPECT_TRUE(spectate.object().isActiveInScene());
    EXPECT_FALSE(spectate.killerView->isActiveInScene()) << "there is no killer to tell of";
    EXPECT_EQ(spectate.endTitle->text(), "RESPAWN");
    EXPECT_FALSE(host().hasEnded);

    EXPECT_TRUE(runUntil([&] { return !host().IsSpectate; }, 5.5f));
    EXPECT_TRUE(player().isActive());
    EXPECT_FALSE(player().require<HealthController>().isDead);
    EXPECT_EQ(match().Count2, 1);

    // A death by a bot shows who it was again.
    player().require<HealthController>().TakeDamage({1e6f, enemy(0).myInfo, 1, enemy(0).object()});
    ASSERT_TRUE(runUntil([&] { return host().IsSpectate; }, 3));
    EXPECT_TRUE(spectate.killerView->isActiveInScene());
}

TEST_F(Deathmatch, TheClockEndsItWithTheScoreboardAndPaysOnce) {
    const int cash = StatsManager::Cash(), xp = StatsManager::Xp();
    StatsManager::Instance->playerInfo->Kill = 3;
    match().Count1 = 3;
    match().Count2 = 12;
    match().OnEnd();
    DeathMatchUI& end = *DeathMatchUI::Instance;
    EXPECT_TRUE(end.endPanel->isActiveInScene());
    EXPECT_FALSE(match().object().isActive());
    EXPECT_EQ(end.team1Score->text(), "03");
    EXPECT_EQ(end.team2Score->text(), "12");
    EXPECT_EQ(end.cashReward->text(), "30");
    EXPECT_EQ(end.xpReward->text(), "3");
    EXPECT_EQ(StatsManager::Cash(), cash + 30);
    EXPECT_EQ(StatsManager::Xp(), xp + 3);
    EXPECT_EQ(count("Completed_0"), 1);

    end.OnMatchEnd();
    EXPECT_EQ(StatsManager::Cash(), cash + 30) << "a second end pays nothing more";
    // The allies fill their own rows; every row of a side is numbered in order.
    EXPECT_EQ(end.team1List.front()->child(0).require<ui::Label>().text(), "#1");
    EXPECT_EQ(end.team2List.back()->child(0).require<ui::Label>().text(), "#5");

    EXPECT_TRUE(runUntil([&] { return end.rewardPanel->isActiveInScene(); }, 6));
    EXPECT_EQ(time::scale(), 0);
}

// Felled in the last second and a half, before the mode hears of his death, he lay dead under the end panel, and his
// death was still to come to a mode that had ended. He is brought back as one who waits to come back is.
TEST_F(Deathmatch, DownAsTheClockRunsOutHeStandsBehindTheEndPanel) {
    player().require<HealthController>().TakeDamage({1e6f, enemy(0).myInfo, 1, enemy(0).object()});
    runFor(0.5f);
    ASSERT_FALSE(host().IsSpectate);
    match().OnEnd();
    EXPECT_FALSE(player().require<HealthController>().isDead);
    EXPECT_TRUE(player().isActiveInScene());
    const int scored = match().Count2;
    time::setScale(1);
    runFor(2);
    EXPECT_FALSE(host().IsSpectate) << "his death came to the ended match";
    EXPECT_EQ(match().Count2, scored);
}

// The arena has nobody on his side: four empty plates stood under his own row, as if names were missing.
TEST_F(Deathmatch, TheScoreboardShowsOnlyTheRowsItFills) {
    const InfoPtr foe = host().Info();
    foe->team = Team::AI;
    host().Info_AI = {foe};
    match().OnEnd();
    const DeathMatchUI& end = *DeathMatchUI::Instance;
    const auto shown = [](const std::vector<Ref<Object>>& rows) {
        return std::ranges::count_if(rows, [](const Ref<Object>& row) { return row->isActiveInScene(); });
    };
    EXPECT_EQ(shown(end.team1List), 1) << "his own";
    EXPECT_EQ(shown(end.team2List), 1);
    EXPECT_EQ(end.team2List.front()->child(2).require<ui::Label>().text(), foe->name);
}

// The world stops behind the end panel, so the view it holds must show him: with a wall at his back, the camera put
// down behind him came into him, and he stood faded out of the picture for the whole of the end screen.
TEST_F(Deathmatch, TheEndScreenShowsHimWholeWithAWallAtHisBack) {
    match().enemyPool->hide();
    match().playerPool->hide();
    runFor(1);
    const Vec3 back = -flattened(player().forward());
    Object& wall = Object::create("Wall");
    wall.setLayer(layers::kDefault);
    wall.setPose(player().position() + back * 0.9f + Vec3(0, 2, 0), player().rotation());
    wall.add<BoxCollider>(Vec3(12, 4, 1));
    runFor(1);
    match().OnEnd();
    runFrames();

    const Camera& camera = *Camera::main();
    const Vec3 seen = camera.worldToViewport(player().position() + Vec3(0, 1.2f, 0));
    ASSERT_GT(seen.z, 0) << "behind the camera";
    EXPECT_GT(seen.y, 0) << "below the picture";
    EXPECT_LT(seen.y, 1) << "above the picture";
    EXPECT_GT(seen.x, 0.1f);
    EXPECT_LT(seen.x, 0.9f);
    EXPECT_GT(length(flattened(camera.object().position() - player().position())), 1.6f)
        << "too close to show him whole";
    for (const Ref<Renderer>& renderer : player().getAllInChildren<Renderer>(Search::WithInactive))
        EXPECT_EQ(renderer->fade, 1) << renderer->object().name();
}

// The break stops play for a video, and what it pays comes in a box that he must close, so it must not come up in the
// last seconds of the match, which he would spend on it.
TEST_F(Deathmatch, NoAdBreakComesInTheLastStretchOfTheClock) {
    match().enemyPool->hide();
    match().playerPool->hide();
    Object& adBreak = *findFirst<AdTimer>()->AdsCaller;
    std::vector<float> leftAtBreaks;
    const bool ended = runUntil(
        [&] {
            if (adBreak.isActiveInScene()) {
                leftAtBreaks.push_back(GameUI::Instance->totalSeconds);
                adBreak.hide();
            }
            return DeathMatchUI::Instance->isEnd;
        },
        match().Time + 10);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(leftAtBreaks.empty()) << "a match this long has a break";
    for (const float left : leftAtBreaks) EXPECT_GE(left, 30) << "seconds left on the clock";
}

TEST_F(Deathmatch, AFallenBotComesBackAtALaterDeath) {
    AI& first = enemy(0);
    first.TakeDamage({1e6f, StatsManager::Instance->playerInfo, 0, player()});
    EXPECT_EQ(match().Count1, 1);
    runFor(3.5f);
    EXPECT_FALSE(first.object().isActive());
    const std::string name = first.myInfo->name;
    enemy(1).TakeDamage({1e6f, StatsManager::Instance->playerInfo, 0, player()});
    EXPECT_TRUE(first.object().isActive());
    EXPECT_TRUE(first.IsAlive);
    EXPECT_EQ(first.myInfo->name, name) << "a deathmatch bot keeps its name";
}

TEST_F(Deathmatch, AHurtBotMakesForAPickUpAndForgetsItOnceItIsGone) {
    AI& bot = enemy(0);
    MestoryItem& item = *MestoryHandler::Instance->GetItem(MestoryType::Health);
    item.object().setParent(&MestoryHandler::Instance->object());
    item.object().setPosition(bot.position() + Vec3(3, 0, 0));
    item.object().show();
    runFrames(2);
    bot.TakeDamage({bot.maxHealth * 0.8f, StatsManager::Instance->playerInfo, 0, player()});
    EXPECT_TRUE(bot.IsCustomTarget);
    EXPECT_EQ(bot.waypoint.get(), &item.object());
    item.object().hide();
    runFrames(2);
    EXPECT_FALSE(bot.IsCustomTarget) << "a goal that has gone is given up";
    EXPECT_NE(bot.waypoint.get(), &item.object());
}

TEST_F(Deathmatch, TheKillFeedShowsTheGunInTheKillersHands) {
    MessageHandler& feed = *MessageHandler::Instance;
    const ui::Sprite& shown = feed.pvpKilled->weapon->sprite;
    const std::vector<content::WeaponModel> soldierGuns = content::soldierGunModels();
    for (int index = 1; index < std::ssize(soldierGuns); ++index) {
        feed.ShowKill(enemy(0).myInfo, ally(0).myInfo, index);
        EXPECT_TRUE(shown.texture == content::weaponIcon(soldierGuns[std::size_t(index)])) << index;
    }

    const InfoPtr& self = StatsManager::Instance->playerInfo;
    GlobalConstant::isShootControlOn = true;
    GlobalConstant::CurrrentGun = 4;
    feed.ShowKill(self, enemy(1).myInfo, 0);
    EXPECT_TRUE(shown.texture == InventoryManager::Instance->weaponWithId(4)->Icon);
    GlobalConstant::isShootControlOn = false;
    feed.ShowKill(self, enemy(2).myInfo, 0);
    EXPECT_TRUE(shown == feed.fistIcon) << "his bare hands";
}

TEST_F(Deathmatch, ABotHitByASecondAttackerRunsToCoverAndCrouchesThere) {
    AI& bot = enemy(0);
    Object& spot = findByName("CoverSpots")->child(3);
    EXPECT_EQ(spot.layer(), layers::kCover);
    ASSERT_TRUE(bot.require<NavAgent>().warp(spot.position() - spot.forward() * 4.f));
    runFrames(2);
    const float scratch = bot.maxHealth * 0.1f;
    const InfoPtr first = StatsManager::Instance->playerInfo, second = ally(0).myInfo;

    bot.TakeDamage({scratch, first, 0, player()});
    bot.TakeDamage({scratch, first, 0, player()});
    EXPECT_FALSE(bot.IsCustomTarget) << "one attacker is no reason to hide";
    bot.TakeDamage({scratch, second, 1, ally(0).object()});
    ASSERT_TRUE(bot.IsCustomTarget);
    ASSERT_TRUE(bot.waypoint);
    EXPECT_EQ(bot.waypoint->layer(), layers::kCover);

    const Vec3 cover = bot.waypoint->position();
    EXPECT_TRUE(runUntil([&] { return bot.crouchMode; }, 8)) << "it goes and crouches at the spot";
    EXPECT_LT(distance(bot.position(), cover), 4);
}

TEST_F(Deathmatch, APauseLeavesTheBotsAnimationSound) {
    runFor(3);
    time::setScale(0);
    runFrames(10);
    time::setScale(1);
    runFrames(10);
    for (int i = 0; i < 20; ++i) {
        const float speed = enemy(i).require<Animator>().getFloat("Speed");
        EXPECT_TRUE(std::isfinite(speed)) << "bot " << i;
        EXPECT_LT(speed, 20) << "bot " << i;
    }
}

TEST_F(Deathmatch, TheSidesMeetAndFightFromCover) {
    std::set<std::string> crouched, firing, fallen;
    for (int sample = 0; sample < 80 && (crouched.empty() || firing.empty() || fallen.empty()); ++sample) {
        runFor(0.5f);
        for (Object* pool : {&*match().enemyPool, &*match().playerPool}) {
            for (Object* body : pool->children()) {
                const AI& bot = body->require<AI>();
                if (!body->isActive()) continue;
                if (!bot.IsAlive) fallen.insert(body->name());
                if (bot.crouchMode && bot.IsAlive) crouched.insert(body->name());
                if (bot.fireMode && bot.IsAlive) firing.insert(body->name());
            }
        }
    }
    EXPECT_FALSE(firing.empty());
    EXPECT_FALSE(crouched.empty()) << "the docks' cover is where bots crouch";
    EXPECT_FALSE(fallen.empty());
}

// A bot that opens fire strafes about where it stands and shoots. Its first strafe point used to be the map's
// centre, and later ones where its last fight was, so it ran off across the docks for seconds without a shot.
TEST_F(Deathmatch, ABotThatOpensFireStrafesWhereItStandsAndShoots) {
    AI& shooter = enemy(0);
    AI& foe = ally(0);
    for (Object* pool : {&*match().enemyPool, &*match().playerPool})
        for (Object* body : pool->children())
            if (body != &shooter.object() && body != &foe.object()) body->hide();
    foe.Health = 1e6f;  // It stands there to be shot at.
    const Vec3 post = match().enemyTransform->child(5).position();
    ASSERT_TRUE(shooter.require<NavAgent>().warp(post));
    ASSERT_TRUE(foe.require<NavAgent>().warp(post + Vec3(-14, 0, 0)));
    ASSERT_TRUE(runUntil([&] { return shooter.fireMode; }, 5));

    const Vec3 opened = shooter.position();
    const int loaded = shooter.MyWeapon->AmmoLeft;
    float strayed = 0;
    for (int frame = 0; frame < 180; ++frame) {
        runFrames();
        strayed = std::max(strayed, length(flattened(shooter.position() - opened)));
    }
    EXPECT_LT(strayed, 8) << "it went off toward a point left from before the fight";
    EXPECT_LT(shooter.MyWeapon->AmmoLeft, loaded) << "it fired within three seconds";
}

// Each side's sight spheres meet only the layers of its foes, and still find them: the player too, for the enemy.
TEST_F(Deathmatch, EachSideSightsOnlyItsFoesAndTheEnemySightsThePlayer) {
    const auto isFoe = [&](const AI& bot, const Object& target) {
        if (&target == &player()) return bot.team == Team::AI;
        const AI* other = target.get<AI>();
        return other && other->team != bot.team;
    };
    std::set<Team> sighting;
    for (int sample = 0; sample < 60 && sighting.size() < 2; ++sample) {
        runFor(0.5f);
        for (Object* pool : {&*match().enemyPool, &*match().playerPool})
            for (Object* body : pool->children()) {
                const AI& bot = body->require<AI>();
                if (!body->isActive() || !bot.Target) continue;
                EXPECT_TRUE(isFoe(bot, *bot.Target)) << body->name() << " chose " << bot.Target->name();
                sighting.insert(bot.team);
            }
    }
    EXPECT_EQ(sighting.size(), 2u) << "both sides found somebody to fight";

    AI& watcher = enemy(0);
    ASSERT_TRUE(runUntil([&] { return watcher.object().isActive() && watcher.IsAlive; }, 10));
    player().setPosition(watcher.position() + watcher.object().forward() * 4.f);
    const bool sighted = runUntil(
        [&] {
            if (watcher.Target == &player()) return true;
            // Nobody else is nearer than the player, unless a foe has come within his reach as well.
            return watcher.Target && distance(watcher.Target->position(), watcher.position()) < 4;
        },
        3);
    EXPECT_TRUE(sighted);
}

/// A match begun on a save that names a gun he does not have.
class DamagedSave : public MatchTest {};

TEST_F(DamagedSave, AStoredGunThatIsNoneOfHisCountsAsTheFirst) {
    prefs::setInt("selectedGun", 99);
    startMatch(2, "Docks");
    runFor(3);
    EXPECT_EQ(GlobalConstant::CurrrentGun, 0);
    EXPECT_TRUE(GlobalConstant::isShootControlOn) << "the deathmatch's gun still comes out";
}

/// A match begun after one that was left while the player stood at the gun stall.
class AfterAMatchLeftAtTheStall : public MatchTest {};

TEST_F(AfterAMatchLeftAtTheStall, TheShopButtonWaitsForTheStall) {
    GlobalConstant::isOnGunShopingPoint = true;
    startMatch(2, "Docks");
    runFor(1);
    EXPECT_FALSE(GameUI::Instance->require<HudGauges>().gunShopButton->isActive());
}

/// Not driven by any match: a test shows them and ends them by hand.
class SisterScreens : public MatchTest {};

TEST_F(SisterScreens, OpenTheMenuOnTheChoiceOfModes) {
    startMatch(6, "City");
    auto* hidden = findFirst<ShootingArenaUI>(Search::WithInactive);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->object().isActive());
    hidden->object().show();
    ASSERT_TRUE(ShootingArenaUI::Instance);
    ShootingArenaUI::Instance->OnMatchEnd();
    EXPECT_TRUE(ShootingArenaUI::Instance->endPanel->isActiveInScene());
    ASSERT_TRUE(runUntil([&] { return ShootingArenaUI::Instance->rewardPanel->isActiveInScene(); }, 6));
    ShootingArenaUI::Instance->OnNextClick();
    EXPECT_EQ(StatsManager::Instance->menuStart, 7);
    EXPECT_EQ(time::scale(), 1);
}

}  // namespace
}  // namespace umber
