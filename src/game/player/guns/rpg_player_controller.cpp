/*
 * Fires a rocket launcher and settles what its rockets do when they go off. IsFire records the
 * button, onStep counts the time it is held until a shot or a reload is due, and shoot spawns the
 * rocket at the muzzle. A reload is a chain of delayed calls, and isReloading holds off new shots
 * until the last of them clears it. The rocket and the later aftermath both gather their victims
 * through objectsWithin.
 */
#include "game/player/guns/rpg_player_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "game/core/layers.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_user_control.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/world/ai/city/status_in_game.h"

namespace umber {
namespace {

constexpr float kFeelerLength = 1.5f;  ///< Metres ahead of a rocket at which it goes off.
constexpr float kBlastRadius = 8;      ///< Metres.
constexpr float kBlastDamage = 105;
constexpr float kAftermathPush = 200;  ///< Metres a second.
constexpr float kAftermathDamage = 70;

/// Each once, however many colliders it has.
std::vector<Ref<Object>> objectsWithin(float radius, Vec3 center) {
    std::vector<Ref<Object>> objects;
    for (const Collider* collider : physics::overlapSphere(center, radius)) {
        const Ref<Object> object = collider->object();
        // Damage is dealt once per entry, so a body with three colliders in range would otherwise
        // lose 315 points to one rocket instead of 105.
        if (std::ranges::find(objects, object) == objects.end()) objects.push_back(object);
    }
    return objects;
}

}  // namespace

// The fire button reaches a gun while it is still being drawn, before it has woken.
void RPGPlayerController::setUp() {
    // The animator doubles as the mark that this has run, so onStart does not refill a clip that
    // an early IsFire has loaded.
    if (anim) return;
    anim = parent->require<Animator>();
    loadClip();
}

void RPGPlayerController::IsFire(bool fire) {
    setUp();
    // Only a press is refused on an empty reserve. The release after the last round must still get
    // through to clear isFire and the animator's flag.
    if (fire && GlobalConstant::ammoCount <= 0) return runDry("IsRPGFire");
    if (isReloading) return;
    isFire = fire;
    anim->setBool("IsRPGFire", fire);
    gunRocket->setActive(!fire && clipBullet > 0);
    raiseAlarms();
}

void RPGPlayerController::onStep() {
    if (!canShoot() || isReloading || isOnTheMove() || !isFire) return;
    delay += time::delta();
    if (!hasWaited(delay) || GlobalConstant::ammoCount <= 0) return;
    if (clipBullet > 0) return shoot();
    // The clip is filled before the animation starts, and isReloading keeps it from being fired
    // for 2.8 seconds: 1 here, then 1.8 in DelayReload. The delay is not reset, so a shot can
    // follow at once.
    loadClip();
    isReloading = true;
    callLater("DelayReload", 1, &RPGPlayerController::DelayReload);
}

void RPGPlayerController::shoot() {
    delay = 0;
    --clipBullet;
    --GlobalConstant::ammoCount;
    showClip();
    SoundManger::instance->RPGFiresound();
    kick();

    // The aim is taken from the camera but the rocket leaves from the muzzle, so it is turned
    // towards the point that the ray met. With no hit it keeps the muzzle's own rotation.
    const auto hit = physics::raycast(mainCamera->position(), strayingDirection(), kInfinity, layer, Triggers::Ignore);
    const Vec3 muzzle = muzzleFlash->position();
    instantiate(dummyBullet, muzzle, hit ? lookRotation(hit->point - muzzle) : muzzleFlash->rotation());
}

void RPGPlayerController::DelayReload() {
    if (object().isActiveInScene()) {
        anim->setTrigger("ISReloadRPG");
        parent->ikActive = false;
        Sound->playOneShot(reloadSound);
    }
    // Scheduled even when the gun has been put away, since IsReloadingFalse must run to end the
    // reload.
    callLater("DelayActiveReloadRocket", 0.7f, &RPGPlayerController::DelayActiveReloadRocket);
    callLater("IsReloadingFalse", 1.8f, &RPGPlayerController::IsReloadingFalse);
}

void RPGPlayerController::DelayActiveReloadRocket() {
    if (object().isActiveInScene()) reloadRocket->show();
}

void RPGPlayerController::IsReloadingFalse() {
    isReloading = false;
    regrip();
    gunRocket->show();
    reloadRocket->hide();
}

void RocketMove::onLateFrame() {
    // The feeler covers the flight of this frame as well, so that a slow frame cannot carry it through a wall.
    const Ray path{position(), object().forward()};
    const float flown = speed * time::delta();
    object().setPosition(path.at(flown));
    if (const auto hit = physics::raycast(path, flown + kFeelerLength, layer, Triggers::Ignore)) explode(hit->point);
}

void RocketMove::explode(Vec3 point) {
    for (const Ref<Object>& victim : objectsWithin(kBlastRadius, point)) {
        if (!victim) continue;
        if (auto* status = victim->get<StatusInGame>(); status && (victim->hasTag("Human") || victim->hasTag("Robot")))
            status->hp -= kBlastDamage;
        if (auto* vehicle = victim->get<AIVehicle>(); vehicle && victim->hasTag("Vehicle")) vehicle->AdForceVehicle();
        hurtCombatant(*victim, kBlastDamage);
    }
    instantiate(hitEffect, point);
    destroy(object());
}

void ParticleCollisionController::DemageCall() {
    const Object* player = findByTag("Player");
    for (const Ref<Object>& victim : objectsWithin(radius, position())) {
        auto* status = victim->get<StatusInGame>();
        if (status && victim->layer() == layers::kPeople) status->hp = 0;
        if (!status || victim->layer() != layers::kVehicle) continue;
        // The throw is directed away from the player, so without one it is skipped, while the
        // damage below still applies.
        if (auto* body = victim->get<RigidBody>(); body && player)
            body->addForce(normalized(victim->position() - player->position()) * kAftermathPush,
                           ForceMode::VelocityChange);
        log::debug("health reduce i am here to reduce");
        status->hp -= kAftermathDamage;
    }
}

}  // namespace umber
