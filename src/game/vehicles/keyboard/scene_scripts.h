#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphics.h"

// The small scripts of the keyboard yard.
namespace umber {

class Animator;
class ClipPlayer;
class CarModelControl;
class ParticleSystem;
class RigidBody;

/// Turns to face its target every frame.
class LookAt : public Component {
public:
    Ref<Object> target;

private:
    void onLateFrame() override;
};

/// What a camera follows.
class CameraTarget : public Component {
public:
    Ref<Object> target;
};

/// A figure that may be sitting in a car.
class PhysicsCharacterController : public Component {
public:
    bool insideVehicle = false;
    Ref<Object> targetCar;
};

/// Points the camera target at the player's car while he is in one, else at the player.
class PlayerTracker : public Component {
public:
    Ref<CameraTarget> camTarget;
    Ref<PhysicsCharacterController> playerController;

private:
    void onFrame() override;
};

/// Plays its clip when it starts.
class AnimationPlay : public Component {
public:
    Ref<ClipPlayer> anim;

private:
    void onStart() override;
};

/// A car that splashes through water and is thrown up by ramps.
class chaseenemy : public Component {
public:
    Ref<Object> watersplash, wheel, wheel1;
    std::vector<Ref<Object>> Rearwheel, carwheels;  ///< The water versions, then the dry ones.
    bool wait = false;

    void ok() { wait = false; }
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void wet(bool inWater);
    bool onRamp = false;
    void onStep() override;
};

class follow : public Component {};

/// Lets a figure on foot get into a car and out again: the right mouse button, or the "EnterExit" button, boards the
/// car when the figure stands within `reach` of its entry point and leaves it from inside. The door swings each way.
class CarBoarding : public Component {
public:
    Ref<PhysicsCharacterController> person;
    Ref<CarModelControl> doors;  ///< Its first entry point is the way in and out.
    Ref<Object> figure;          ///< Hidden while inside.
    Ref<Object> button;          ///< Shown only while it would do something.
    Ref<Object> driving;         ///< The touch pedals and stick, shown only while inside.
    float reach = 3;             ///< Metres.

private:
    void onFrame() override;
    Object* entry() const;
};

/// Pays the stored "Coins" for rings driven through and balls knocked up.
class moneyadd : public Component {
public:
    Ref<ui::Label> coins;
    Ref<ParticleSystem> psNitro;
    Ref<Object> sound, sound1;
    std::vector<Ref<Object>> particl, heart;
    bool oncetime = false, checkforlives = false;

    void ok() { checkforlives = false; }
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void pay(int amount, int effect);
    void rearm();
};

/// A figure moved by mouse clicks on a floor.
class CharacterDriverController : public Component {
public:
    Ref<Animator> animator;
    Ref<Object> floorPlane;
    int WeaponState = 0;
    bool wasAttacking = false;
    float rotateSpeed = 20;
    Vec3 movementTargetPosition, attackPos, lookAtPos;
    Ref<ui::Label> help;  ///< Where it shows its keys.

    static constexpr const char* kHelp = "LMB=move RMB=Enter/Exit p=pain abc=deaths";

private:
    void onStart() override;
    void onFrame() override;
    bool rightButtonDown = false;
};

}  // namespace umber
