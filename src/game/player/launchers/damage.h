#pragma once

#include "engine/scene/template.h"
#include "game/player/launchers/weapon_base.h"

namespace umber {

class LineRenderer;
class ObjectPool;

/// What a damage carrier hands to whatever it hurts, by the message "ApplyDamage".
struct DamagePack {
    int Damage = 0;
    Ref<Object> Owner;
};

/// Something that hurts what it touches or reaches.
class DamageBase : public Armament {
public:
    std::vector<Template> Effect;
    int Damage = 20;

    /// Contacts between this carrier's collider and the owner's are ignored, when both exist.
    void IgnoreSelf(Object* owner);

protected:
    void hurt(Object& victim) const;

    Ref<ObjectPool> objectPool;
};

namespace Kestrel {

/// The bullet of an enemy gunner or a policeman: it takes health off the player, honouring his shield, and hit points
/// off the people and vehicles it strikes.
class Damage : public DamageBase {
public:
    bool Explosive = false;
    float DamageRadius = 20, ExplosionRadius = 20, ExplosionForce = 1000;
    bool PoliceEnemy = false;  ///< Police bullets strike vehicles as triggers and pass through everything else.
    bool isPoliceCar = false;  ///< Fired from a police car, which does not hurt other vehicles.
    float demageToPlayer = 0.1f;
    Vec3 effectPosition;
    bool inVehicle = false;

    /// Pushes the bodies round it and hurts what lies within `DamageRadius`.
    void ExplosionDamage();
    void NormalDamage(const Collision& collision);

    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

private:
    void onWake() override;
    void onEnable() override;
    void onStart() override;

    void strikeVehicle(Object& vehicle, Vec3 effectAt);
    void spawnEffect(int index, Vec3 at, Quat rotation) const;
    /// Back to the pool it came from, or gone.
    void spent();

    float timetemp = 0;
};

}  // namespace Kestrel

/// Hit points of a target that the launchers' carriers can destroy.
class DamageManager : public Component {
public:
    Template Effect;  ///< Left where it dies.
    int HP = 100;
    Ref<Object> LatestHit;

    virtual void ApplyDamage(const DamagePack& pack);
    virtual void ApplyDamage(int damage);

    void onMessage(const Message& message) override;

private:
    void onWake() override;
    void onEnable() override;

    void Dead();

    int startingHP_ = 100;
    Ref<ObjectPool> objPool;
};

/// A shot that hits at once along its forward direction, with a line to where it struck.
class RayShoot : public DamageBase {
public:
    int Range = 10000;  ///< Metres.
    Vec3 AimPoint;
    Template Explosion;  ///< Left where it strikes.
    float LifeTime = 1;  ///< Seconds.
    Ref<LineRenderer> Trail;

private:
    void onWake() override;
    void onStart() override;
    void onEnable() override;

    void fire();

    Ref<ObjectPool> objPool;
    bool actived = false;
};

/// Sends a link of `ChainObject` at each target in front of it.
class ChainDamage : public DamageBase {
public:
    Template ChainObject;
    int NumberChain = 5;
    int Distance = 100;      ///< Metres.
    float Direction = 0.5f;  ///< Cosine of the cone.

private:
    void onStart() override;
    void onEnable() override;

    void chain();

    bool actived = false;
};

}  // namespace umber
