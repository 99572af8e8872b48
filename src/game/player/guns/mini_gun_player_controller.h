#pragma once

#include "game/player/guns/player_gun.h"

namespace umber {

class ParticleSystem;

/// Spins its object about its own Z axis.
class RotateObject : public Component {
public:
    float speed = 0;  ///< Degrees a second.

private:
    void onFrame() override { object().rotateBy({0, 0, speed * time::delta()}); }
};

/// An automatic gun that hits at once: the minigun, or any of the rifles. Shots come out of the clip, and reloads out
/// of the reserve.
class MiniGunPlayerController : public PlayerGun {
public:
    Ref<ParticleSystem> dummyBullet;  ///< The tracer.
    float damage = 0;
    bool isMiniGun = false;                ///< It fires only while the player stands still.
    Ref<RotateObject> miniGunRotateSpeed;  ///< Optional.
    bool isAutoFire = false;               ///< Fires by itself at an enemy under the crosshair.

    void IsFire(bool fire);
    void Reload();

private:
    void onEnable() override;
    void onStart() override { setUp(); }
    void onStep() override;
    void onDisable() override;

    void setUp();
    void watchCrosshair();
    void spinBarrels(float speed, float rate);
    void pullTrigger();
    void shoot();
    void strike(const RayHit& hit);
    void IsReloadingFalse();
    Routine gripNextFrame();

    float delay = 0;  ///< The time of the next shot.
    float autoFireDelay = 0;
    int LastRemainingClip = 0;
    bool once = false;  ///< The hands are to be put back on the grips when the player stops.
};

}  // namespace umber
