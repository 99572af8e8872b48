#include "engine/physics/collider.h"
#include "engine/ui/graphics.h"
#include "game/core/profile/stats_manager.h"
#include "game/world/ai/zombie/ai_custom_control.h"
#include "game/world/modes/zombies_world.h"
#include "match_test.h"

namespace umber {
namespace {

class Zombies : public MatchTest {
protected:
    void SetUp() override {
        startMatch(5, "City");
        ASSERT_TRUE(runUntil([&] { return world().Count1 > 0; }, 4));
    }

    ZombiesWorld& world() const { return mode<ZombiesWorld>(); }
    void killAllStanding() const {
        for (Object* zombie : world().Zombies->children())
            if (auto& brain = zombie->require<AICustomControl>(); zombie->isActive() && brain.isAlive)
                brain.OnDamage(1e6f);
    }
};

TEST_F(Zombies, AWaveWhoseZombiesAllFallTogetherStillComesOutInFull) {
    // Those who are out fall at once, so the rest can come only when the fallen have been put away.
    const int total = world().Waves.front()->Count;
    const bool ended = runUntil(
        [&] {
            killAllStanding();
            return world().levelEnd->isActiveInScene();
        },
        30);
    EXPECT_TRUE(ended);
    EXPECT_EQ(world().Count2, total);
    EXPECT_EQ(world().Count1, 0);
    EXPECT_EQ(count("Completed_1"), 1);
}

TEST_F(Zombies, AWaveThatWaitsForThePlayerCanBeStartedOnEveryRound) {
    ZombiesWave& waiting = *world().Waves.at(1);
    ASSERT_TRUE(waiting.Trigger);
    for (int round = 0; round < 2; ++round) {
        while (world().current % int(world().Waves.size()) != 1) world().OnNextWave();
        world().OnNextWave();
        EXPECT_TRUE(waiting.require<Collider>().isEnabled()) << "round " << round;
        EXPECT_TRUE(waiting.object().child(0).isActive());
        waiting.OnTriggerAction();
        EXPECT_FALSE(waiting.require<Collider>().isEnabled());
        EXPECT_EQ(world().Count2, 0) << "its own count has begun";
    }
}

TEST_F(Zombies, TheWaveEndPaysAndTheVideoPaysTheSameAgainAndDoubles) {
    const int cash = StatsManager::Cash();
    world().OnEnd();
    LevelEnd& end = world().levelEnd->require<LevelEnd>();
    const int paid = StatsManager::Cash() - cash;
    EXPECT_GE(paid, 100);
    EXPECT_LE(paid, 199);
    EXPECT_EQ(end.cashReward->text(), "Cash +" + std::to_string(paid));
    end.OnDoubleReward();
    ASSERT_TRUE(runUntil([&] { return StatsManager::Cash() == cash + 2 * paid; }, 8));
    EXPECT_EQ(end.cashReward->text(), "Cash +" + std::to_string(2 * paid));
    EXPECT_EQ(count("Video_Double"), 1);
    end.OnContinueButton();
    EXPECT_FALSE(end.object().isActive());
    EXPECT_EQ(world().current, 2);
}

}  // namespace
}  // namespace umber
