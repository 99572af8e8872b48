/*
 * Works out what a gunner's bullet does on contact, with PoliceEnemy choosing the path: police
 * bullets act on triggers, the others on collisions. A collision first sends "ApplyDamage",
 * through a blast or a direct hit, and then takes health from the shared `playerHealth` or from
 * the target's StatusInGame. Only the collision path ends in `spent`, which gives the bullet back
 * to its pool or destroys it.
 */
#include "engine/physics/physics.h"
#include "game/core/layers.h"
#include "game/core/state/global_constant.h"
#include "game/player/launchers/damage.h"
#include "game/player/launchers/weapon_system.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/world/ai/city/status_in_game.h"

namespace umber {
namespace {

using G = GlobalConstant;

constexpr float kEffectLife = 1;        ///< Seconds.
constexpr float kBikeHitHealth = 0.5f;  ///< What a bullet that strikes a bike costs its rider.
constexpr float kPoliceBikeHitHealth = 1;
constexpr float kPersonHitPoints = 0.5f;
constexpr float kBlastLift = 3;

bool isPlayerSide(const Object& object) {
    // The object's own tag and layer are tested, not those of its parents.
    return object.hasTag("Player") || object.hasTag("P_Vehicle") || object.layer() == layers::kPlayer;
}

}  // namespace

namespace Kestrel {

void Damage::onWake() {
    objectPool = get<ObjectPool>();
}

void Damage::onEnable() {
    timetemp = time::now();
}

void Damage::onStart() {
    if (Owner && Owner->get<Collider>()) timetemp = time::now();
}

void Damage::spawnEffect(int index, Vec3 at, Quat rotation) const {
    // Effects are optional: a list with one entry shows nothing for index 1, and without the pool
    // none are shown.
    if (!WeaponSystem::Pool || index >= int(Effect.size()) || !Effect[index]) return;
    WeaponSystem::spawn(Effect[index], at, rotation, kEffectLife);
}

void Damage::spent() {
    if (objectPool && WeaponSystem::Pool) {
        objectPool->Destroying();
    } else {
        // Once hidden, the bullet fails the active check in onCollisionEnter, so another contact
        // reported before it is gone does no harm.
        object().hide();
        destroy(object());
    }
}

void Damage::onTriggerEnter(Collider& other) {
    if (!PoliceEnemy || !other.object().hasTag("Vehicle")) return;
    inVehicle = true;
    Object& vehicle = other.object();
    // A bike's hit is charged to the player's health, and the return skips both the vehicle's `hp`
    // and the effect.
    if (const auto* car = vehicle.getInParents<AIVehicle>(); car && car->isBike) {
        G::playerHealth -= kPoliceBikeHitHealth;
        return;
    }
    if (auto* status = vehicle.getInParents<StatusInGame>()) status->hp -= G::HpDecRatioEnemy;
    effectPosition = vehicle.position() + kUp;
    spawnEffect(1, position(), {});
}

void Damage::onCollisionEnter(const Collision& collision) {
    if (PoliceEnemy || !object().isActiveInScene()) return;
    Object& struck = collision.object;
    // A shielded player is untouched, and the bullet flies on.
    if (isPlayerSide(struck) && G::isShiledActive) return;
    // What the blast or the hit does to targets that keep their own hit points.
    if (Explosive) {
        ExplosionDamage();
    } else if (!isPlayerSide(struck)) {
        // A plain hit on the player's side sends no message; its cost comes off `playerHealth`
        // below.
        NormalDamage(collision);
    }
    // This runs after a blast as well, so whatever an explosive bullet touches also takes the
    // direct hit.
    if (isPlayerSide(struck)) {
        inVehicle = false;
        G::playerHealth -= demageToPlayer;
        effectPosition = struck.position() + kUp;
        // The effect takes its rotation from the first child, hence the count check. The hit that
        // brings health to zero shows none.
        if (G::playerHealth > 0 && struck.childCount() > 0) spawnEffect(0, collision.point, struck.child(0).rotation());
    } else if (struck.hasTag("Vehicle") && !isPoliceCar) {
        strikeVehicle(struck, position());
    } else if (struck.hasTag("Human")) {
        if (auto* status = struck.getInParents<StatusInGame>()) status->hp -= kPersonHitPoints;
        spawnEffect(0, collision.point, {});
    }
    spent();
}

void Damage::strikeVehicle(Object& vehicle, Vec3 effectAt) {
    inVehicle = true;
    if (const auto* car = vehicle.getInParents<AIVehicle>(); car && car->isBike) {
        G::playerHealth -= kBikeHitHealth;
        return;
    }
    if (auto* status = vehicle.getInParents<StatusInGame>()) status->hp -= G::HpDecRatioEnemy;
    effectPosition = vehicle.position() + kUp;
    spawnEffect(0, effectAt, {});
}

void Damage::ExplosionDamage() {
    std::vector<RigidBody*> pushed;
    for (const Collider* collider : physics::overlapSphere(position(), ExplosionRadius)) {
        RigidBody* body = collider->body();
        if (!body || std::ranges::find(pushed, body) != pushed.end()) continue;
        // Remembered so that a body with several colliders gets a single push.
        pushed.push_back(body);
        body->addExplosionForce(ExplosionForce, position(), ExplosionRadius, kBlastLift);
    }
    // Victims are gathered before any is hurt, because a hit can destroy objects, as DamageManager
    // does at zero. The references let the loop below skip those that are gone by their turn.
    std::vector<Ref<Object>> struck;
    for (const Collider* collider : physics::overlapSphere(position(), DamageRadius)) {
        Object& victim = collider->object();
        // The owner and everything beneath it are spared by the blast.
        if (!DoDamageCheck(victim) || (Owner && victim.isInside(*Owner))) continue;
        if (std::ranges::find(struck, Ref<Object>(victim)) != struck.end()) continue;
        struck.emplace_back(victim);
    }
    for (const Ref<Object>& victim : struck)
        if (victim) hurt(*victim);
}

void Damage::NormalDamage(const Collision& collision) {
    hurt(collision.object);
}

}  // namespace Kestrel

}  // namespace umber
