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

class BottleEffectController : public Component {
public:
    Ref<Object> paticleEffect;

    /// Breaks the bottle and counts it toward the level's goal.
    void BottleBlast();
};

}  // namespace umber
