/*
 * Carries damage as a message: `hurt` sends "ApplyDamage" with an amount and an owner, and a
 * DamageManager that receives it takes the amount off its hit points and dies at zero. RayShoot
 * finds its victim with a ray, while ChainDamage spawns further objects aimed at tagged targets.
 * Both act first from onStart and set `actived`, so that later enables, as when a pool reuses the
 * object, act again.
 */
#include "game/player/launchers/damage.h"

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "game/player/launchers/weapon_system.h"

namespace umber {

void DamageBase::IgnoreSelf(Object* owner) {
    auto* own = get<Collider>();
    auto* theirs = owner ? owner->get<Collider>() : nullptr;
    if (own && theirs) own->setIgnored(*theirs);
}

void DamageBase::hurt(Object& victim) const {
    victim.send(Message("ApplyDamage", DamagePack{.Damage = Damage, .Owner = Owner}));
}

void DamageManager::onWake() {
    startingHP_ = HP;
    objPool = get<ObjectPool>();
}

void DamageManager::onEnable() {
    // A copy that the pool hands out again is whole again.
    if (objPool) HP = startingHP_;
}

void DamageManager::onMessage(const Message& message) {
    if (message.name != "ApplyDamage") return;
    if (const auto* pack = message.value<DamagePack>()) ApplyDamage(*pack);
}

void DamageManager::ApplyDamage(const DamagePack& pack) {
    // Checked here too, so that a hit on something already dead does not replace LatestHit.
    if (HP <= 0) return;
    LatestHit = pack.Owner;
    ApplyDamage(pack.Damage);
}

void DamageManager::ApplyDamage(int damage) {
    if (HP <= 0) return;
    HP -= damage;
    // Dead runs once per life: with 10 points left, a hit of 25 leaves -15, and the guard above
    // turns away the next one.
    if (HP <= 0) Dead();
}

void DamageManager::Dead() {
    if (Effect) WeaponSystem::spawn(Effect, position(), object().rotation());
    // Told before it goes, since a hidden object hears nothing.
    object().send("OnDead");
    if (objPool && WeaponSystem::Pool) {
        objPool->Destroying();
    } else {
        destroy(object());
    }
}

void RayShoot::onWake() {
    objPool = get<ObjectPool>();
}

void RayShoot::onStart() {
    fire();
    actived = true;
}

void RayShoot::onEnable() {
    if (objPool) objPool->SetDestroy(LifeTime);
    if (actived) fire();
}

void RayShoot::fire() {
    const Object* shooter = Owner ? &Owner->root() : nullptr;
    Vec3 from = position();
    float left = float(Range);
    std::optional<RayHit> hit;
    // The shooter's own colliders are passed over.
    for (int tries = 0; tries < 8 && left > 0; ++tries) {
        hit = physics::raycast(from, object().forward(), left);
        if (!hit || !shooter || !hit->object || !hit->object->isInside(*shooter)) break;
        // Each hit on the shooter restarts the ray 0.01 beyond it and shortens the reach to match:
        // a hit at 0.5 leaves 9999.49 of 10000. The reset below keeps the shooter from being taken
        // as the victim when the tries run out.
        left -= hit->distance + 0.01f;
        from = hit->point + object().forward() * 0.01f;
        hit.reset();
    }
    AimPoint = hit ? hit->point : position() + object().forward() * float(Range);
    if (Explosion) WeaponSystem::spawn(Explosion, AimPoint, {});
    if (hit && hit->object) hurt(*hit->object);
    if (Trail) Trail->points = {position(), AimPoint};
    // A pooled shot had its removal scheduled in onEnable.
    if (!objPool || !WeaponSystem::Pool) destroy(object(), LifeTime);
}

void ChainDamage::onStart() {
    chain();
    actived = true;
}

void ChainDamage::onEnable() {
    if (actived) chain();
}

void ChainDamage::chain() {
    if (!ChainObject) return;
    int links = 0;
    for (const std::string& tag : TargetTag) {
        for (const Ref<Object>& candidate : WeaponSystem::targets(tag)) {
            // The limit is shared by all tags, in their order: with a limit of 5, three targets
            // under the first tag leave two links for the next.
            if (links >= NumberChain) return;
            if (!candidate || distanceTo(*candidate) > float(Distance) || cosineTo(*candidate) < Direction) continue;
            WeaponSystem::spawn(ChainObject, position(), lookRotation(candidate->position() - position()));
            ++links;
        }
    }
}

}  // namespace umber
