/*
 * Plays particle effects on the test engine's clock and checks how long they live, how many
 * particles they hold and where those are. Each case makes a system on a fresh object, runs
 * frames, then reads its count or bounds.
 */
#include "engine/render/particle_system.h"

#include "support/engine_test.h"

namespace umber {
namespace {

class Particles : public EngineTest {
protected:
    static ParticleSystem& make(const ParticleStyle& style) {
        return Object::create("Emitter").add<ParticleSystem>(style);
    }
};

TEST_F(Particles, AnEffectLivesAsLongAsAnyOfItsSystemsAndPlaysAgainWhenShown) {
    ParticleSystem& effect = make({.burst = 3, .lifetime = 0.1f});
    // The child's particle lives from 0.5 s to 1.0 s, long after the parent's burst ends at 0.1 s,
    // so the effect is alive at 0.9 s and over at 1.1 s.
    effect.object().addChild("Late").add<ParticleSystem>(ParticleStyle{.burst = 1, .delay = 0.5f, .lifetime = 0.5f});
    EXPECT_TRUE(effect.isAlive());
    runFor(0.9f);
    EXPECT_TRUE(effect.isAlive());
    runFor(0.2f);
    EXPECT_FALSE(effect.isAlive());

    effect.object().hide();
    effect.object().show();
    runFrames();
    EXPECT_EQ(effect.particleCount(), 3);
}

TEST_F(Particles, EmitAtTheirRateUntilSwitchedOffAndStandStillInAPause) {
    ParticleSystem& smoke = make({.rate = 30, .looping = true, .lifetime = 10, .speed = 1, .spread = 90, .limit = 40});
    // A copy of the shared generator: if emitting drew from the original, the two would give
    // different next numbers.
    Random untouched = rng();
    runFor(1);
    EXPECT_NEAR(smoke.particleCount(), 30, 1);
    EXPECT_EQ(rng().next(), untouched.next());

    const Vec3 reach = smoke.bounds().max;
    time::setScale(0);
    runFor(1);
    EXPECT_EQ(smoke.bounds().max, reach);
    time::setScale(1);
    smoke.setEmitting(false);
    runFor(1);
    EXPECT_NEAR(smoke.particleCount(), 30, 1);
    smoke.setEmitting(true);
    // Particles live 10 s, so the first 30 are still there; another 30 would make 60, but the
    // limit stops at 40.
    runFor(1);
    EXPECT_EQ(smoke.particleCount(), 40);
}

TEST_F(Particles, ABurstStartsWhereTheObjectEndsTheFrameAndFollowsItOnlyIfAsked) {
    for (bool follows : {false, true}) {
        ParticleSystem& shot = make({.burst = 1, .lifetime = 2, .speed = 10, .followsEmitter = follows});
        // The turn points forward along +x, so a second at speed 10 ends at x = 10.
        shot.object().setPose({0, 5, 0}, euler(0, 90, 0));
        runFrames();
        shot.object().moveBy({0, 0, 7});
        runFor(1);
        EXPECT_LT(distance(shot.bounds().center(), Vec3(10, 5, follows ? 7 : 0)), 0.01f) << follows;
    }
}

}  // namespace
}  // namespace umber
