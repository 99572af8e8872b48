#pragma once

#include "engine/scene/component.h"

namespace umber {

class Animator;
class AIVehicle;

namespace ui {
class Button;
}

/// Takes a pedestrian down from behind: his back shows the button, and the paired animation ends him.
class StealthControler : public Component {
public:
    Ref<Animator> anim;
    int blendIndex = 0;
    Ref<Object> stealthBtn;
    Ref<Object> victam;  ///< The victim's root.
    Ref<Object> colObj;  ///< His back's trigger.
    bool isStealthStarted = false;
    std::vector<Ref<Object>> victamPos;  ///< One anchor a takedown pose.

    void StealthBtnClick();
    void EndOFStealth();

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onLateFrame() override;
};

/// Pools: the player loses health while he stays in one.
class SwimmingController : public Component {
public:
    Ref<Animator> animator;
    bool isSwimming = false;
    bool defaultFog = false;

    void SwimngOnVehicle();
    void DecreaseHp();
    void GameOver();

private:
    void onWake() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void stopDrain();
};

/// Deep water: the player, or the car he drives, is lost in it.
class WaterDeath : public Component {
public:
    Ref<AIVehicle> aiVehicle;

    void GameOver();

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace umber
