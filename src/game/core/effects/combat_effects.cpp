/*
 * Moves, shakes, pushes and removes short-lived combat effects. Each component works alone on its
 * own object, driven by the engine's wake, enable, start and frame calls. The speed streaks also
 * read the player from GameController every frame, so the host must have chosen a player before
 * they run.
 */
#include "game/core/effects/combat_effects.h"

#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "game/core/host/game_controller.h"
#include "game/core/pools/pool.h"

namespace umber {
namespace {

void setLocalZ(Object& object, float z) {
    object.setLocalPosition({Vec2(object.localPosition()), z});
}

}  // namespace

Routine HitUIEffect::rise() {
    const int index = object().siblingIndex();
    // Sibling 0 rises straight up, 1 drifts to -50, 2 to 100 and 3 to -150, so numbers shown
    // together spread apart.
    const Vec3 target{(index % 2 == 1 ? -50 : 50) * index, 120, 0};
    for (float t = 0; t < 1;) {
        // At 1.5 a second the rise lasts about two thirds of a second. The last step may pass 1,
        // hence the clamps below; the scale grows from 0.5 to 1.5.
        t += time::delta() * 1.5f;
        object().setLocalPosition(target * clamp01(t));
        object().setLocalScale(Vec3(0.5f + clamp01(t)));
        co_await endOfFrame();
    }
    object().hide();
}

float SpeedEffect::playerSpeed() {
    const Object& player = *GameController::Instance->MainPlayer;
    if (!_curRbody) _curRbody = player.get<RigidBody>();
    return player.isActive() ? length(_curRbody->velocity()) : 0;
}

void SpeedEffect::onFrame() {
    const float speed = playerSpeed();
    // With the default values, 12.5 metres a second is halfway between the two speeds and puts the
    // ring at -6.
    setLocalZ(object(), lerp(minZPos, maxZPos, inverseLerp(velocityForEnableEffect, velocityForMaxEffect, speed)));
    // The slide comes before this return, so a player who slows down still sends the ring back;
    // only the shiver and flicker stop.
    if (speed <= velocityForEnableEffect) return;
    object().setLocalRotation(euler(0, 0, rng().range(-deltaRot, deltaRot)));
    for (const Ref<Object>& line : lines) setLocalZ(*line, lineLocalZPos + rng().range(-deltaZ, deltaZ));
}

void ExplosionForce::onStart() {
    const Vec3 center = powerRadius->position();
    for (const Collider* collider : physics::overlapSphere(center, radius)) {
        // Scenery without a body gives null here and is passed over.
        auto* body = collider->get<RigidBody>();
        if (body && !collider->object().hasTag("Player")) body->addExplosionForce(power, center, radius, 3);
    }
    destroy(object(), 5);
}

void waitAndDestroy::onEnable() {
    // A pooled mark can be shown again with whatever it was stuck to after its pool has gone with the scene.
    if (PoolObject && PoolManager::Holds(object()))
        PoolManager::Despawn(object(), waitTime);
    else
        destroy(object(), waitTime);
}

void ParticleAutoDestroy::onWake() {
    psys = object().getInChildren<ParticleSystem>();
}

void ParticleAutoDestroy::onFrame() {
    if (!psys->isAlive()) destroy(object());
}

}  // namespace umber
