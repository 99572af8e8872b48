/*
 * Runs a soldier's gun, from the decision to fire to the damage done. aimAndFire() sets the aim
 * and fire modes and gates the trigger on the shooting animation, pullTrigger() spends a round,
 * and shoot() casts one ray whose hit strike() sorts by tag. The time of the next shot and the
 * ammunition are kept on the weapon, not on the soldier.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "game/core/effects/hit_marks.h"
#include "game/core/state/global_constant.h"
#include "game/player/health/health_controller.h"
#include "game/world/ai/city/ai_character_control.h"
#include "game/world/ai/city/status_in_game.h"
#include "game/world/ai/soldier/ai.h"
#include "game/world/ai/soldier/ai_parts.h"

namespace umber {
namespace {

constexpr int kShootingLayer = 2;
constexpr float kBulletRange = 500;  ///< Metres.

}  // namespace

void AI::aimAndFire() {
    if (!MyWeapon) return;
    if (Target) aimMode = true;
    fireMode =
        Target && hasTarget && distance(position(), Target->position()) < ShootingRange && anim->getFloat("BZWep") == 0;

    // A shot needs the shooting state that matches the weapon. In any other state the gun's two
    // rotations go back to zero.
    if (!anim->state(kShootingLayer).is(MyWeapon->IsHeavy ? "Shoot Rifle" : "Shoot Pistol"))
        MyWeapon->XRotation = MyWeapon->YRotation = 0;
    else if (fireMode && time::now() > MyWeapon->nextFire && Turn == 0)
        pullTrigger();

    // The local pose is cleared after the new parent is set, so the gun sits exactly at the hand.
    // While the hand stays the same, nothing is touched.
    if (Object& gun = MyWeapon->object(); HandPosition != gun.parent()) {
        gun.setParent(HandPosition.get());
        gun.setLocalPose({}, {});
    }
}

void AI::pullTrigger() {
    AIWeapon& gun = *MyWeapon;
    // Set before the ammunition check, so an empty gun also clicks once per fireRate and not on
    // each frame.
    gun.nextFire = time::now() + gun.fireRate;
    if (gun.AmmoLeft < 1) return audioSource->playOneShot(gun.EmptyShot);
    shoot();
    gun.BulletSpray();
    audioSource->playOneShot(gun.gunShot);
    --gun.AmmoLeft;
}

void AI::shoot() {
    const Object& muzzle = *MyWeapon->bulletspawn;
    muzzel->setPose(muzzle.pose());
    muzzel->show();
    // The flash is already showing by now, so a miss still flashes; dummyBullet plays only on a
    // hit.
    const auto hit = physics::raycast(muzzle.position(), muzzle.forward(), kBulletRange, hitMask, Triggers::Ignore);
    if (!hit) return;
    dummyBullet->object().setPose(muzzle.pose());
    dummyBullet->play();
    strike(*hit);
}

// The order of the tags matters, as the first match wins. Vehicles, pedestrians and other soldiers
// return early, so the hit mark at the end is for the player and plain surfaces. An active shield
// skips both damage and mark.
void AI::strike(const RayHit& hit) {
    Object& struck = *hit.object;
    if (struck.hasTag("Player")) {
        if (GlobalConstant::isShiledActive) return;
        if (auto* health = struck.get<HealthController>()) health->TakeDamage(hitDamage);
    } else if (struck.hasTag("Vehicle")) {
        if (auto* status = struck.get<StatusInGame>()) status->hp -= hitDamage.value;
        return;
    } else if (struck.hasTag("Human")) {
        return strikePedestrian(hit);
    } else if (AI* bot = struck.get<AI>()) {
        return bot->TakeDamage(hitDamage);
    }
    spawnHitMark(defualtHitEffect, hit.point, hit.normal, struck);
}

void AI::strikePedestrian(const RayHit& hit) {
    instantiate(humanHitEffect, hit.point, hitMarkRotation(hit.normal), hit.object.get());
    if (auto* status = hit.object->get<StatusInGame>()) status->OnDamage(hitDamage.value, true);
    auto* person = hit.object->get<AICharacterControl>();
    // Being shot turns a fighter into a runner; a person doing something else carries on.
    if (person && person->charaterAction == CharacterAction::Fighter) person->charaterAction = CharacterAction::Runner;
}

}  // namespace umber
