#pragma once

#include "engine/scene/component.h"

// What the camera's aim line hits in the classic shooting levels.
namespace umber {

class Animator;
class StatusInGame;

/// The level in which melons are shot off a man who must be spared.
class activateOBjects : public Component {
public:
    std::vector<Ref<Object>> WatermelonObjects;
    std::vector<Ref<Object>> effect;  ///< These announce the melons.
    Ref<Animator> man;
    Ref<Object> Missionfail;
    bool isAlive = true;  ///< The man has not been shot.

private:
    void onStart() override;
    void onFrame() override;
    Routine ActivateObj();
    void dropMelons();

    bool isclapping = false;
};

/// On a bike's rider: wrecks the bike when he is shot.
class BikeRiderDeathController : public Component {
public:
    Ref<StatusInGame> status;  ///< The bike's.
    bool isDead = false;

private:
    void onFrame() override;
};

/// Rides a bike round a closed loop of points at a steady pace until the bike's hit points are gone; then the bike
/// is left to fall and `thrownRider` is flung off where the rider sat.
class BikeRide : public Component {
public:
    std::vector<Vec3> points;  ///< World positions, ridden in order and back to the first.
    float speed = 6;           ///< Metres a second.
    float wheelRadius = 0.33f;  ///< Metres, for the spin of the wheels.
    std::vector<Ref<Object>> wheels;  ///< They spin by their pitch.
    Ref<Object> thrownRider;  ///< Hidden until the fall; a figure with its own animator.
    Ref<StatusInGame> status;  ///< The bike's.

    bool fallen() const { return fallen_; }

private:
    void onStart() override;
    void onFrame() override;
    void fall();
    /// The point `distance` metres along the loop, and the heading there.
    std::pair<Vec3, Vec3> along(float distance) const;

    float travelled_ = 0, length_ = 0, spin_ = 0;
    bool fallen_ = false;
};

class BottleEffectController : public Component {
public:
    Ref<Object> paticleEffect;

    /// Breaks the bottle and counts it toward the level's goal.
    void BottleBlast();
};

}  // namespace umber
