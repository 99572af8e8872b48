#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace umber {

class RigidBody;
class WheelCollider;

/// Drives a car on wheel colliders from four inputs. It has no gears, and holds the car still when left alone.
class VehicleController final : public Component {
public:
    struct Wheel {
        Ref<WheelCollider> collider;
        Ref<Object> model;  ///< Optional; it is kept where the wheel is.
        bool steers = false;
    };

    std::vector<Wheel> wheels;
    float maxSpeedForward = 10;  ///< Metres per second past which the motor stops pulling.
    float maxSpeedReverse = 4;   ///< Likewise.
    float acceleration = 9;      ///< Metres per second squared at full throttle.
    float deceleration = 14;     ///< Metres per second squared at full brake.
    float coasting = 2.5f;       ///< Metres per second squared lost with the throttle closed.
    float airDrag = 0.03f;       ///< Deceleration per squared metre per second above the forward limit.
    float maxSteerAngle = 34;    ///< Degrees.
    float cornering = 13;        ///< Metres per second squared that full lock asks for; the lock narrows to keep to it.

    float steerInput = 0;      ///< -1 left to 1 right.
    float throttleInput = 0;   ///< -1..1; negative reverses.
    float brakeInput = 0;      ///< 0..1.
    float handbrakeInput = 0;  ///< 0..1; acts on the wheels that do not steer.

    /// After whoever writes its inputs.
    VehicleController() : Component(priority::kLate) {}

    /// Metres per second along the car; negative when it rolls backwards.
    float speed() const;

private:
    void onWake() override;
    void onStep() override;
    void onLateFrame() override;

    float pull(float speed) const;
    float braking(float speed) const;
    float lock(float speed) const;

    Ref<RigidBody> body_;
    float wheelbase_ = 0;
};

}  // namespace umber
