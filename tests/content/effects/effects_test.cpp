#include "content/effects/effects.h"

#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace umber::content::effects {
namespace {

using Effects = EngineTest;

// Whoever spawns one of these waits for it to end, so a part that loops would leave it in the scene for good.
TEST_F(Effects, OneShotsShowAtOnceAndEndByThemselves) {
    Object& stage = Object::create("Stage");
    for (auto add : {addMuzzleFlash, addImpact, addSparks, addMeleeHit, addExplosion, addShockwave, addDustPuff,
                     addPoof, addSplash, addConfetti}) {
        add(stage);
    }
    addBlood(stage);
    addShatter(stage, kWhite);
    addSparkleBurst(stage);
    runFrames();
    const auto shows = [](const Ref<ParticleSystem>& part) { return part->particleCount() > 0; };
    for (Object* effect : stage.children()) {
        EXPECT_TRUE(std::ranges::any_of(effect->getAllInChildren<ParticleSystem>(), shows)) << effect->name();
    }
    runFor(3.1f);
    for (Object* effect : stage.children()) EXPECT_FALSE(effect->require<ParticleSystem>().isAlive()) << effect->name();
}

}  // namespace
}  // namespace umber::content::effects
