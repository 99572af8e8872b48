#pragma once

#include "game/player/guns/player_gun.h"

namespace umber {

/// The rocket launcher. It fires only while the player stands still, and each rocket costs a round of the reserve.
class RPGPlayerController : public PlayerGun {
public:
    Template dummyBullet;      ///< The rocket in flight, with a RocketMove.
    Ref<Object> gunRocket;     ///< The one in the tube.
    Ref<Object> reloadRocket;  ///< The one in the hand.
    bool isReloading = false;

    void IsFire(bool fire);

private:
    void onStart() override { setUp(); }
    void onStep() override;

    void setUp();
    void shoot();
    void DelayReload();
    void DelayActiveReloadRocket();
    void IsReloadingFalse();

    float delay = 0;  ///< Seconds for which fire has been held since the last shot.
};

/// Flies straight on and explodes on the first thing in its way.
class RocketMove : public Component {
public:
    float speed = 10;  ///< Metres a second.
    LayerMask layer;
    Template hitEffect;

private:
    void onLateFrame() override;
    void explode(Vec3 point);
};

/// The aftermath of an explosion: two seconds on, it finishes off the people near it and throws the vehicles.
class ParticleCollisionController : public Component {
public:
    float radius = 0;  ///< Metres.

private:
    void onStart() override { callLater("DemageCall", 2, &ParticleCollisionController::DemageCall); }
    void DemageCall();
};

}  // namespace umber
