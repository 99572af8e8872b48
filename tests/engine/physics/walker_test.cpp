/*
 * Steers an upright capsule over seams, kerbs, hills and walls and measures how evenly it moves.
 * The fixture sets the solver's step and builds the walker; walk() then rewrites its velocity and
 * heading before each frame and returns the extremes of stride and height. The tests hold those
 * extremes against the stride that the speed alone would give.
 */
#include "support/physics_test.h"

namespace umber {
namespace {

class WalkerTest : public PhysicsTest, public testing::WithParamInterface<float> {
protected:
    struct Walk {
        float highestHop = 0;  ///< Metres above the ground under it.
        float shortestStride = kInfinity, longestStride = 0;
    };

    WalkerTest() {
        time::setStep(GetParam());
        body.object().add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
        body.setFrozenRotation(kAllAxes);
        body.interpolate = true;
    }

    /// Steers it as a character is: by its velocity and its rotation, each frame.
    Walk walk(Vec3 velocity, float seconds) {
        Walk result;
        for (int frame = 0; frame < seconds / kFrame; ++frame) {
            const Vec3 before = body.position();
            // Keeps the vertical speed the solver gave it; overwriting it would cancel gravity and
            // jumps.
            body.setVelocity(velocity + kUp * body.velocity().y);
            body.object().rotateBy({0, 1, 0});
            runFrames();
            // The first frames are left out: a frame may run no step at all, and the interpolated
            // pose has yet to catch up.
            if (frame < 4) continue;
            const float stride = length(flattened(body.position() - before));
            const float ground = physics::groundHeight(body.position() + kUp).value_or(0);
            result.highestHop = std::max(result.highestHop, body.position().y - ground);
            result.shortestStride = std::min(result.shortestStride, stride);
            result.longestStride = std::max(result.longestStride, stride);
        }
        return result;
    }

    RigidBody& body = place("Walker", {}).add<RigidBody>(70);
};

TEST_P(WalkerTest, CrossesSeamsAtAnEvenPaceWhileItIsTurned) {
    for (int z = 0; z < 8; ++z) {
        block("Slab", {0, -0.5f, z * 4.f}, {4, 1, 2});
        place("Tile", {0, -0.5f, z * 4 + 2.f}).add<MeshCollider>(boxMesh({4, 1, 2}));
    }
    const Walk result = walk({0, 0, 6}, 4);
    EXPECT_LT(result.highestHop, 0.005f);
    EXPECT_NEAR(result.shortestStride, 0.1f, 0.001f);
    EXPECT_NEAR(result.longestStride, 0.1f, 0.001f);
    EXPECT_NEAR(body.object().eulerAngles().y, 240, 1.1f);
}

TEST_P(WalkerTest, TakesKerbsUpAndDownWithoutHoppingOrSlowing) {
    floor();
    block("Pavement", {0, 0, 3}, {40, 0.3f, 2});
    place("Mesh pavement", {0, 0, 7}).add<MeshCollider>(boxMesh({40, 0.3f, 2}));
    for (const Vec3& velocity : {Vec3(0, 0, 1), Vec3(0, 0, 8), Vec3(3, 0, 2)}) {
        body.object().setPosition({-10, 0, 0});
        const Walk result = walk(velocity, 9 / velocity.z);
        // Stepping off a kerb drops the ground by 0.15 m at once while the body is still at the
        // old height, so that much is no hop.
        EXPECT_LT(result.highestHop, 0.16f) << velocity.z;
        EXPECT_GT(result.shortestStride, 0.9f * length(velocity) * kFrame) << velocity.z;
        EXPECT_NEAR(body.position().y, 0, 0.005f);
    }
}

TEST_P(WalkerTest, KeepsToHillsStandsStillOnThemAndCannotClimbCliffs) {
    // Slopes of 1 in 2 rise to 4 m at z = 10 and end at z = 18; past z = 24 the ground climbs 2 in
    // 1, about 63 degrees.
    terrain([](float, float z) { return z < 24 ? 4 - std::abs(std::clamp(z, 2.f, 18.f) - 10) / 2 : (z - 24) * 2; });
    walk({0, 0, 6}, 1);
    runFor(1);
    const Vec3 halted = body.position();
    runFor(1);
    EXPECT_THAT(body.position(), isNear(halted));
    EXPECT_LT(walk({0, 0, 6}, 2.5f).highestHop, 0.08f);
    walk({0, 0, 6}, 3);
    EXPECT_LT(body.position().y, 0.35f);
}

TEST_P(WalkerTest, JumpsLandsAndIsStoppedByWalls) {
    floor();
    block("Wall", {0, 0, 3}, {9, 1, 1});
    walk({0, 0, 6}, 1);
    EXPECT_THAT(body.position(), isNear({0, 0, 2.2f}, 0.03f));
    body.setVelocity({0, 7, 0});
    EXPECT_NEAR(walk({}, 2).highestHop, 2.5f, 0.1f);
    body.object().setPosition({0, 150, 0});
    // 150 m take about 5.5 s and end near 54 m/s, over a metre per 0.02 s step, yet the floor must
    // stop it.
    runFor(7);
    EXPECT_THAT(body.position(), isNear({}, 0.005f));
}

TEST_P(WalkerTest, NeverHangsOnTheRimOfADrop) {
    // The roof ends at z = -0.15, so the capsule of radius 0.3 overlaps the rim while its axis is
    // already past it.
    block("Roof", {0, -0.5f, -2.15f}, {4, 1, 4});
    walk({}, 0.1f);
    runFor(2);
    EXPECT_LT(body.position().y, -1);
}

INSTANTIATE_TEST_SUITE_P(Steps, WalkerTest, testing::Values(0.02f, 0.012f));

}  // namespace
}  // namespace umber
