#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace umber {

class AudioSource;
class RigidBody;
class Text3D;
namespace ui {
class Picture;
}  // namespace ui

/// Spins one rotor about one of its own axes.
class HeliRotorController : public Component {
public:
    enum class Axis { X, Y, Z };

    Axis RotateAxis = Axis::Y;
    float rotateDegree = 0;
    Vec3 OriginalRotate;

    float RotarSpeed() const { return rotarSpeed_; }
    /// Degrees a second, 0..750.
    void setRotarSpeed(float speed) { rotarSpeed_ = std::clamp(speed, 0.f, 750.f); }
    /// Called by the helicopter once a step.
    void turn();

private:
    void onStart() override;

    float rotarSpeed_ = 0;
};

/// A pointer in the world with the distance to its target written under it.
class Indicator : public Component {
public:
    Ref<Text3D> distanceText;
    Ref<Object> Target;
    float distance = 0;

private:
    void onStep() override;
};

/// A ring of the course; flying through it raises `CheckpointActivated`.
class Checkpoint : public Component {
public:
    Event<> CheckpointActivated;

    void onTriggerEnter(Collider& other) override;
};

/// An arrow that turns smoothly toward its target.
class LookAtArrow : public Component {
public:
    Ref<Object> Target;
    float damping = 4;

private:
    void onFrame() override;
};

/// Leads through its rings one after another.
class CheckpointController : public Component {
public:
    std::vector<Ref<Checkpoint>> CheckpointsList;
    Ref<LookAtArrow> Arrow;
    Ref<Checkpoint> CurrentCheckpoint;
    int CheckpointId = 0;

private:
    void onStart() override;
    void makeCurrent(Checkpoint* next);
    void activated();
};

/// The player's helicopter: lift that fades with height, yaw, a forward push and a visual tilt, all from the stick.
class HelicopterController : public Component {
public:
    static inline Ref<HelicopterController> Instance;

    Ref<AudioSource> HelicopterSound;
    Ref<RigidBody> HelicopterModel;
    Ref<HeliRotorController> MainRotorController, SubRotorController;
    Ref<Object> sitPoint, triggerPoint, door;
    /// Where the pilot steps down when there is no floor beside the door, in the order tried.
    std::vector<Ref<Object>> otherExits;
    float TurnForce = 3;
    float ForwardForce = 10;
    float ForwardTiltForce = 20;  ///< Degrees of pitch at full input.
    float TurnTiltForce = 30;     ///< Degrees of roll at full input.
    float EffectiveHeight = 100;  ///< Metres at which the lift has faded to nothing.
    float turnTiltForcePercent = 1.5f;
    Vec2 hMove, hTilt;
    float hTurn = 0;
    bool IsControl = false;
    bool IsMobileTouch = false;
    Vec3 hitpoint;
    bool force = false;  ///< A take-off or landing is running.
    std::vector<std::string> groundTags{"Dirt", "Stone", "Water", "ground"};
    std::vector<Ref<Object>> BarrelEnds;  ///< The second one aims; the first and the third fire in turn.
    bool IsFiring = false;
    Template Bullet;
    float Speed = 3000;    ///< Newtons given to each bullet.
    float fillAmount = 1;  ///< The gun's heat gauge: 1 is cool.
    bool isLeft = false;
    LayerMask layer;
    Ref<Indicator> indicator;
    Ref<Object> homePointer;  ///< The indicator with its distance, shown only while he flies it.

    float EngineForce() const { return engineForce_; }
    void setEngineForce(float force);
    bool IsOnGround() const { return onGround_; }
    void setIsOnGround(bool onGround);

    void OnControl(bool active);
    void FireBullets();
    void Release();
    void ShowIndicator(Ref<Object> target, bool force);
    void MoveUp();
    void MoveDown();

    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;

private:
    void onStep() override;

    void fly();
    bool touchesGround(const Collision& collision) const;
    Routine takeOff();
    Routine land();
    Routine StartFire();

    float engineForce_ = 0;
    bool onGround_ = true;
    RoutineId gun_ = RoutineId::None;
};

/// The helicopter's part of the HUD: leave, climb and descend, fire and the gun's gauge.
class HelicopterUI : public Component {
public:
    static inline Ref<HelicopterUI> Instance;

    Ref<Object> outButton, MoveControlButtons, ViewContainer;
    Ref<ui::Picture> fireFiller;

    /// Shows the climb and descend buttons only while airborne.
    void OutHeliButton(bool onGround);
    /// The leave button.
    void OutHeliButton();
    void OnFireButton();
    void OnFireRelease();
    void OnLiftOff();
    void Active(bool value);
    void SetFillAmount(float amount);

private:
    void onWake() override { Instance = this; }
};

}  // namespace umber
