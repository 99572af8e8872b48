/*
 * Checks how a match host wakes, chooses its mode, orders the score board, hands out bot entries
 * and lifts a stuck player. Most tests use a host that is disabled before it can start a match, so
 * its methods can be called one by one. The board is the shared list Info_AI: sorting reorders it
 * in place, ranks are read from its positions, and Info() takes entries from it or appends new
 * ones. Flags in GlobalConstant and the player's record in StatsManager outlive a host, which is
 * why its waking must reset them.
 */
#include "game/core/host/game_controller.h"
#include "game/core/host/mode.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/state/global_constant.h"
#include "support/services_test.h"

namespace umber {
namespace {

using G = GlobalConstant;

class Host : public ServicesTest {
protected:
    /// A host woken in a scene of its own, with `modeCount` modes and one player model, and none of the match started.
    static GameController& quietHost(int modeCount) {
        GameController* made = nullptr;
        build("Host", [&](Object& root) {
            auto& host = root.add<GameController>();
            host.setEnabled(false);
            for (int i = 0; i < modeCount; ++i)
                host.modes.push_back(root.addChild("Mode" + std::to_string(i)).add<Mode>());
            host.player = {root.addChild("Player")};
            host.questPoints = root.addChild("QuestPoints");
            // The host belongs to the scene, so this pointer, and the reference returned from it,
            // last only as long as that scene does.
            made = &host;
        });
        return *made;
    }
};

TEST_F(Host, ANewMatchForgetsWhatTheLastOneWasDoingWhenItWasLeft) {
    startServices();
    // These are static and would carry over from an abandoned match; all are raised so that a
    // missed reset shows.
    G::isguide = G::isReloading = G::isCameraShake = G::isShiledActive = G::isFlying = G::onThaWall = true;
    G::isSkyDiving = G::isParachute = G::isAttack = true;
    StatsManager::Instance->playerInfo->IsDied = true;

    build("Host", [](Object& root) {
        auto& host = root.add<GameController>();
        host.setEnabled(false);  // only its waking matters here
        host.modes = {root.addChild("Mode").add<Mode>()};
        host.player = {root.addChild("Player")};
        host.questPoints = root.addChild("QuestPoints");
    });
    for (const bool flag : {G::isguide, G::isReloading, G::isCameraShake, G::isShiledActive, G::isFlying, G::onThaWall,
                            G::isSkyDiving, G::isParachute, G::isAttack})
        EXPECT_FALSE(flag);
    EXPECT_FALSE(StatsManager::Instance->playerInfo->IsDied);
}

InfoPtr entry(const char* name, int kills, bool dead) {
    return std::make_shared<Info>(Info{.name = name, .Kill = kills, .IsDied = dead});
}

// Joins the names into one string, so one-letter names make a whole order readable as "BACD".
std::string order(const GameController& host) {
    std::string names;
    for (const InfoPtr& info : host.Info_AI) names += info->name;
    return names;
}

TEST_F(Host, TheModeNumberWrapsRoundTheModesOfTheScene) {
    startServices();
    // Set before the host wakes, since that is when the mode is picked: 7 modulo 4 modes gives
    // index 3.
    G::Mode = 7;
    GameController& host = quietHost(4);
    EXPECT_EQ(host.currentMode, host.modes[3]);
}

// The ranks shown at the end follow from these exact orders, ties included.
TEST_F(Host, TheBoardPutsTheLivingFirstExceptInADeathmatch) {
    startServices();
    GameController& host = quietHost(1);
    // Builds new entries on each call, so the second sort starts from the same order and not from
    // the first one's result.
    const auto board = [] {
        return std::vector{entry("A", 3, false), entry("B", 5, false), entry("C", 4, true), entry("D", 1, true)};
    };
    host.Info_AI = board();
    host.SortListByKill();
    // The living come first by kills, B 5 and A 3, then the dead, C 4 and D 1. In a deathmatch
    // kills alone count, so C moves ahead of A.
    EXPECT_EQ(order(host), "BACD");

    host.gameMode = GameMode::DeathMatch;
    host.Info_AI = board();
    host.SortListByKill();
    EXPECT_EQ(order(host), "BCAD");

    EXPECT_EQ(host.GetRankBuyKill("C"), 2);
    // No entry is named YOU; such a name gets 1 while the board has entries and 0 once it is
    // empty.
    EXPECT_EQ(host.GetRankBuyKill("YOU"), 1);
    // Equal kills keep no order of their own: the last of three goes first and the other two change places.
    host.Info_AI = {entry("X", 2, true), entry("Y", 2, false), entry("Z", 3, false)};
    host.SortListByKill();
    // The mode is still DeathMatch, so X being dead plays no part. A stable sort would give ZXY,
    // so swapping in another algorithm changes the ranks of tied players.
    EXPECT_EQ(order(host), "ZYX");
    host.Info_AI.clear();
    EXPECT_EQ(host.GetRankBuyKill("YOU"), 0);
}

TEST_F(Host, BotsTakeTheBoardsEntriesFirstAndThenNewOnesWithNamesOfTheirOwn) {
    startServices();
    GameController& host = quietHost(1);
    host.Info_AI = {entry("Given", 0, false)};
    EXPECT_EQ(host.Info()->name, "Given");
    // The single given entry is already taken, so both calls append, bringing the board to three.
    const InfoPtr second = host.Info(), third = host.Info();
    EXPECT_EQ(host.Info_AI.size(), 3u);
    EXPECT_NE(second->name, third->name);
    EXPECT_NE(second->name, "Given");
    EXPECT_EQ(second->team, Team::Free);
}

TEST_F(Host, AStuckPlayerIsLiftedOnceInTwoSeconds) {
    startServices();
    GameController& host = quietHost(1);
    const Vec3 start = host.playerObj->position();
    host.ResetPlayerPos();
    runFor(1);
    // Only 1 s after the first lift, so it must do nothing: the height stays 5 above the start,
    // not 10.
    host.ResetPlayerPos();
    EXPECT_NEAR(host.playerObj->position().y - start.y, 5, 1e-4);
    EXPECT_NEAR(host.playerObj->position().z - start.z, 0.5f, 1e-4);
    // Brings the time since the first lift to about 3.5 s, past the two-second wait, so the next
    // call adds another 5.
    runFor(2.5f);
    host.ResetPlayerPos();
    EXPECT_NEAR(host.playerObj->position().y - start.y, 10, 1e-4);
}

}  // namespace
}  // namespace umber
