#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace umber {

class Animator;
class MeshCollider;
class MeshRenderer;
class RigidBody;
class Skidmarks;
class WheelCollider;
struct WheelHit;

/// A keyboard-driven car with ramps and air control. The world's gravity is heavier while it exists.
class CarMotor : public Component {
public:
    struct Wheel {
        Ref<WheelCollider> collider;
        Ref<Object> wheelModel;
        bool drive = false, powerBrake = false, fullBrake = false, steer = false;
        Ref<Skidmarks> skidmark;
        Vec3 lastPosition;
        int lastSkid = -1;
        bool skidding = false;
    };

    static constexpr Vec3 kHeavyGravity{0, -20.81f, 0};

    Vec3 angularVelocity;
    Vec3 centerOfMass;
    float velocity = 0;  ///< Miles per hour, from the body's displacement.
    float RBVelocity = 0;
    float jumpDistance = 0;
    Vec3 jumpStart;
    bool wheelsUp = false;  ///< No marked wheel touches the ground.
    std::vector<Wheel> wheels;
    Ref<RigidBody> body;
    float steerAngle = 0;
    float maxEngineTorque = 20000;
    float currentTorque = 0;
    Ref<Object> rampWheel;
    std::vector<Ref<Object>> ramps;
    Vec3 lastPosition;
    float lastTime = 0;
    bool parked = true;
    bool hasDriver = false;

private:
    void onStart() override;
    void onStep() override;
    void onDestroy() override;

    void brakeAll(float torque);

    std::optional<Vec3> previousGravity;
};

/// Turns the car of a CarMotor into an aircraft once its wheels leave the ground.
class Aircraft : public Component {
public:
    float m_MaxEnginePower = 40, m_Lift = 0.002f, m_ZeroLiftSpeed = 300, m_RollEffect = 1, m_PitchEffect = 1,
          m_YawEffect = 0.2f, m_BankedTurnEffect = 0.5f, m_AerodynamicEffect = 0.02f, m_AutoTurnPitch = 0.5f,
          m_AutoRollLevel = 0.2f, m_AutoPitchLevel = 0.2f, m_AirBrakesEffect = 3, m_ThrottleChangeSpeed = 0.3f,
          m_DragIncreaseFactor = 0.001f, launchVelocity = 10;
    float Altitude = 0, Throttle = 0, ForwardSpeed = 0, EnginePower = 0, RollAngle = 0, PitchAngle = 0, RollInput = 0,
          PitchInput = 0, YawInput = 0, ThrottleInput = 0;
    bool AirBrakes = false;
    float MaxEnginePower() const { return m_MaxEnginePower; }

    void Immobilize() { m_Immobilized = true; }
    void Reset() { m_Immobilized = false; }

private:
    void onStart() override;
    void onStep() override;
    void fly();

    float m_OriginalDrag = 0, m_OriginalAngularDrag = 0, m_AeroFactor = 0, m_BankedTurnAmount = 0;
    bool m_Immobilized = false;
    Ref<RigidBody> m_Rigidbody;
    Ref<CarMotor> carMotor;
};

/// Door hinges driven by curves of angle over time.
class CarModelControl : public Component {
public:
    struct EntryPoint {
        Ref<Object> entryPoint;
        float seatHeight = 0;
        bool driver = false, leftSide = false, hasDoor = false;
        Ref<Animator> animator;
        Ref<Object> doorModel;
        Vec3 hingeAxis = kUp;
        Curve enterCurve, exitCurve;
        bool enter = false, exit = false;
        float startTime = 0, curveDuration = 1;
    };
    int vehicleType = 0;
    std::vector<EntryPoint> entryPoints;
    Ref<CarMotor> carMotor;

    /// Swings the door of entry `index` open along its enter curve, or shut along its exit curve.
    void swing(int index, bool entering);

private:
    void onStart() override;
    void onLateFrame() override;
};

/// Switches the car's paint.
class CarColors : public Component {
public:
    Ref<MeshRenderer> skinPlate, facePlate;
    std::vector<Color> skinColors;
    int skinColorCurrentIndex = 0, skinColorOldIndex = 0;

    void Next() { skinColorCurrentIndex = skinColors.empty() ? 0 : (skinColorCurrentIndex + 1) % int(skinColors.size()); }

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace umber
