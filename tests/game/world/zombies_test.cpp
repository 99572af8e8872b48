#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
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

// They come from every street, and one at his back stood between the camera and him: the picture was of the
// zombie's back, and he was lost behind it. Those in the way step out of the picture, as friends do; those at his
// side keep their place in it.
TEST_F(Zombies, OneBetweenTheCameraAndThePlayerStepsOutOfThePicture) {
    runFor(1);
    const Object& player = *host().MainPlayer;
    const Camera& camera = *Camera::main();
    std::vector<AICustomControl*> out;
    for (Object* zombie : world().Zombies->children())
        if (zombie->isActive()) out.push_back(&zombie->require<AICustomControl>());
    ASSERT_GE(out.size(), 2u);
    for (AICustomControl* each : out) each->setEnabled(false);
    const Vec3 back = flattened(camera.object().position() - player.position());
    out[0]->object().setPose(player.position() + normalized(back) * 1.2f, lookRotation(-back));
    out[1]->object().setPose(player.position() + cross(kUp, normalized(back)) * 1.5f, lookRotation(-back));
    runFor(0.3f);
    const auto inPicture = [](const AICustomControl& zombie) {
        const auto drawn = zombie.object().getAllInChildren<Renderer>();
        return std::ranges::any_of(drawn, [](const Ref<Renderer>& each) { return !each->outOfPicture; });
    };
    EXPECT_FALSE(inPicture(*out[0])) << "in the way";
    EXPECT_TRUE(inPicture(*out[1])) << "at his side";
}

}  // namespace
}  // namespace umber
