#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace umber {

class AIVehicle;
class AudioSource;
class Light;
class ParticleSystem;
class RigidBody;
class WheelCollider;
class WheelSkidmarks;

struct WheelSetting {
    float Radius = 0.3f;    ///< Metres.
    float Weight = 1000;    ///< Kilograms; it only makes the wheel slow to spin up and down.
    float Distance = 0.2f;  ///< Metres of suspension travel.
};

/// The tuning that bikes and cars share. Speeds are in dial units, 2.7 to a metre per second.
struct DriveSetting {
    float springs = 35000;          ///< Newtons per metre.
    float dampers = 4000;           ///< Newtons per metre per second.
    float brakePower = 8000;        ///< Newton-metres.
    Vec3 shiftCentre{0, -0.6f, 0};  ///< The centre of mass.
    float maxSteerAngle = 30;       ///< Degrees, and also the speed above which the lock narrows.
    float shiftDownRPM = 1500;
    float shiftUpRPM = 4000;
    float idleRPM = 700;
    float stiffness = 1;  ///< Multiplies the tyres' grip.
    bool automaticGear = true;
    std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};  ///< Ratios; the first is reverse.
    float LimitBackwardSpeed = 60;
    float LimitForwardSpeed = 220;
};

struct WheelComponent {
    Ref<Object> wheel;
    Ref<Object> axle;  ///< The node that rides the suspension; on a car, the wheel itself.
    Ref<WheelCollider> collider;
    Vec3 startPos;
    float rotation = 0;   ///< Degrees of spin.
    float rotation2 = 0;  ///< Degrees by which the model is steered.
    float maxSteer = 0;
    bool drive = false;
    float pos_y = 0;         ///< The top of the travel.
    float heldRotation = 0;  ///< The spin angle that a locked wheel keeps.
    /// The first skid mark writer on the collider's object, once found. Looking for it among the object's components
    /// every step went through each of them, trips to memory after a drawing; the city gives one to a wheel that has
    /// none after the car is made, so one not yet found is looked for again.
    Ref<WheelSkidmarks> skidmarks;

    WheelSkidmarks* skidmarkWriter();
};

/// The engine, gearbox, brakes and nitro tank of bikes and cars. Its rates are per physics step.
class Drivetrain : public Component {
public:
    float steer = 0;  ///< -1 left to 1 right.
    float accel = 0;  ///< Negative brakes, then reverses.
    bool brake = false;
    bool shift = false;  ///< Nitro is asked for.

    float speed = 0;      ///< Dial units.
    int currentGear = 0;  ///< 0 is reverse.
    bool NeutralGear = true;
    bool Backward = false;  ///< It has come to a stop in reverse gear, so the pedals are swapped.
    float motorRPM = 0;
    float powerShift = 100;  ///< Nitro left, 0..100.
    bool shifting = false;   ///< Nitro is burning.
    float slip = 0;          ///< Divides the tyres' grip.

    bool isAutomatic() const { return setting().automaticGear; }
    void ShiftUp();
    void ShiftDown();

protected:
    /// What a nitro burn is seen and heard by; each is optional.
    struct Exhaust {
        Ref<AudioSource> sound;
        std::array<Ref<ParticleSystem>, 2> flames;
    };

    virtual const DriveSetting& setting() const = 0;
    virtual void onGearChange(bool /*up*/) {}

    void takeParts();
    /// Hangs a collider where the wheel's model stands.
    WheelComponent makeWheel(Object& wheel, Object& axle, const WheelSetting& size, float maxSteer, bool drive);

    void measureSpeed();
    void readAxes();
    void readPedals();
    void readBrain();
    void clearInputs();
    void readGearKeys();
    /// Shifts, swaps the pedals in reverse and revs. Reverse engages below `reverseBelow`.
    void workGearbox(float reverseBelow);

    /// The revs that a driven wheel asks of the engine.
    float wheelRevs(const WheelComponent& wheel, float neutralFactor) const;
    /// Brakes a wheel; with the throttle open the tyres loosen toward `looseSlip`.
    void applyBrake(WheelComponent& wheel, float looseSlip);
    void burnNitro(const Exhaust& exhaust, float volume);
    void rechargeNitro(const Exhaust& exhaust);
    void spin(WheelComponent& wheel);
    /// Metres by which the wheel's model floats above the ground that its collider touches.
    float gapUnder(const WheelComponent& wheel) const;
    /// `revs` is the sum over the driven wheels.
    void driveWheels(std::span<WheelComponent> wheels, float revs);
    float narrowedLock(const WheelComponent& wheel) const;
    void soundEngine(AudioSource* engine) const;
    /// A lamp's glow runs 0..8.
    static void setGlow(Light& light, float intensity);
    static float glowOf(const Light& light);
    /// Starts the run if need be; null is ignored.
    static void emitFrom(ParticleSystem* particles, bool on);
    /// Moves the lamps' glow by `rate` of the way, or by at most `step`, toward `target`.
    static void fadeLamps(std::span<const Ref<Light>> lamps, float target, float rate, float step = 0);

    Ref<AIVehicle> AIVScript;
    Ref<RigidBody> myRigidbody;
    bool shifmotor = false;  ///< The nitro has recharged enough to be used.
    float curTorque = 100;

private:
    float wantedRPM = 0;
    float shiftDelay = 0;  ///< The time before which no gear is changed.
};

}  // namespace umber
