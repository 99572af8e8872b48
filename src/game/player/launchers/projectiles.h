#pragma once

#include "game/player/launchers/weapon_base.h"

namespace umber {

class ObjectPool;
class RigidBody;

/// Flies straight along its forward direction, speeding up to `SpeedMax`; or, as a physics projectile, faces its
/// flight.
class MoverBullet : public WeaponBase {
public:
    float Speed = 80, SpeedMax = 80;  ///< Metres a second.
    float SpeedMult = 1;              ///< Metres a second gained each second.

private:
    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void onStep() override;

    float speedTemp = 0;
    Ref<ObjectPool> objectPool;
    Ref<RigidBody> rigidBody;
};

/// Wanders a little as it flies, and turns towards a target: one it is given, or, as a seeker, one it finds.
class MoverMissile : public WeaponBase {
public:
    float Damping = 3;  ///< How fast it turns towards its target.
    float Speed = 80, SpeedMax = 80, SpeedMult = 1;
    Vec3 Noise{20, 20, 20};            ///< Random wander on each axis, added to the velocity.
    float TargetLockDirection = 0.5f;  ///< Cosine of the cone in which it keeps or takes a target.
    int DistanceLock = 70;             ///< Metres.
    int DurationLock = 40;             ///< Frames between searches.
    bool Seeker = false;
    float LifeTime = 5;  ///< Seconds.

    bool locked = false;

private:
    void onWake() override;
    void onStart() override;
    void onEnable() override;
    void onStep() override;
    void onFrame() override;

    void search();

    int timetorock = 0;
    float timeCount = 0, speedTemp = 0;
    Ref<ObjectPool> objectPool;
    Ref<RigidBody> rigidBody;
};

}  // namespace umber
