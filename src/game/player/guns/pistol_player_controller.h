#pragma once

#include "game/player/guns/player_gun.h"

namespace umber {

/// The pistol. It hits at once, and each shot costs a round of the reserve as well as one of the clip.
class PistolPlayerController : public PlayerGun {
public:
    static constexpr float kDamage = 55;

    Template dummyBullet;  ///< The tracer.
    bool isReloading = false;

    void IsFire(bool fire);

private:
    void onWake() override;
    void onStep() override;

    void reload();
    void shoot();
    void strike(const RayHit& hit);
    void IsReloadingFalse();

    float delay = 0;  ///< Seconds since the last shot.
};

/// Hands the fire button to the pistol beside it, which the on-foot control does for every other gun.
class PistolTrigger : public Component {
public:
    PistolTrigger() : Component(priority::kEarly) {}

private:
    void onStep() override;
    void onDisable() override { pull(false); }
    void pull(bool held);

    bool held_ = false;
};

}  // namespace umber
