/*
 * Flies bullets and missiles along their forward direction, moving and speeding them up in onStep.
 * Both save their starting speed on waking and restore it when enabled, so a reused copy does not
 * begin at the speed its last flight reached. The missile also steers in onFrame by turning
 * towards Target, which a seeker fills through `search`.
 */
#include "game/player/launchers/projectiles.h"

#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "game/player/launchers/weapon_system.h"

namespace umber {
namespace {

void speedUp(float& speed, float maximum, float rate) {
    // The limit is tested before the gain, so the last step may pass it slightly: 79.99 with a
    // rate of 1 and a step of 0.02 becomes 80.01, and stays there.
    if (speed < maximum) speed += rate * time::delta();
}

}  // namespace

void MoverBullet::onWake() {
    speedTemp = Speed;
    objectPool = get<ObjectPool>();
    rigidBody = get<RigidBody>();
    if (rigidBody) rigidBody->setKinematic(false);
}

void MoverBullet::onEnable() {
    Speed = speedTemp;
    if (rigidBody) rigidBody->setKinematic(false);
}

void MoverBullet::onDisable() {
    if (rigidBody) rigidBody->setKinematic(true);
}

void MoverBullet::onStep() {
    if (RigidbodyProjectile) {
        // A velocity near zero has no usable direction, so the rotation is kept.
        if (rigidBody && length(rigidBody->velocity()) > 1e-3f)
            object().setRotation(lookRotation(rigidBody->velocity()));
    } else if (rigidBody && !rigidBody->isKinematic()) {
        rigidBody->setVelocity(object().forward() * Speed);
    } else {
        object().moveBy(object().forward() * Speed * time::delta());
    }
    speedUp(Speed, SpeedMax, SpeedMult);
}

void MoverMissile::onWake() {
    speedTemp = Speed;
    objectPool = get<ObjectPool>();
    rigidBody = get<RigidBody>();
}

void MoverMissile::onStart() {
    if (objectPool) {
        objectPool->LifeTime = LifeTime;
    } else {
        destroy(object(), LifeTime);
    }
}

void MoverMissile::onEnable() {
    // Forgets the last flight's target. A target given from outside must therefore be set after
    // the missile is enabled.
    Target = nullptr;
    Speed = speedTemp;
    timeCount = time::now();
    if (objectPool) objectPool->SetDestroy(LifeTime);
}

void MoverMissile::onStep() {
    const Vec3 wander{rng().range(-Noise.x, Noise.x), rng().range(-Noise.y, Noise.y), rng().range(-Noise.z, Noise.z)};
    const Vec3 velocity = object().forward() * Speed * time::delta() + wander;
    if (rigidBody && !rigidBody->isKinematic()) {
        rigidBody->setVelocity(velocity);
    } else {
        object().moveBy(velocity * time::delta());
    }
    speedUp(Speed, SpeedMax, SpeedMult);
}

void MoverMissile::onFrame() {
    if (objectPool && !objectPool->Active) return;
    if (Target) {
        const Quat towards = lookRotation(Target->position() - position());
        // Turns by a share of the remaining angle: Damping 3 and a frame of 0.02 seconds give 6
        // percent, so the turn eases off as it lines up.
        object().setRotation(slerp(object().rotation(), towards, time::delta() * Damping));
        // At 0.5 the target is dropped once it lies more than 60 degrees off the nose.
        if (cosineTo(*Target) < TargetLockDirection) Target = nullptr;
    }
    if (Seeker) {
        // With DurationLock 40 the counter climbs from 0 to 41 over 41 frames, and the next frame
        // resets it and may search.
        if (timetorock <= DurationLock) {
            ++timetorock;
        } else {
            timetorock = 0;
            if (!locked && !Target) search();
        }
    }
    if (!Target) locked = false;
}

void MoverMissile::search() {
    // Shared by all tags, so the nearest candidate overall wins, and the earlier one on a tie. If
    // none qualifies, Target stays empty.
    float nearest = kInfinity;
    for (const std::string& tag : TargetTag) {
        for (const Ref<Object>& candidate : WeaponSystem::targets(tag)) {
            if (!candidate) continue;
            const float away = distanceTo(*candidate);
            if (away > float(DistanceLock) || away >= nearest || cosineTo(*candidate) < TargetLockDirection) continue;
            nearest = away;
            Target = candidate;
        }
    }
}

}  // namespace umber
