#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace umber {

namespace physics {
class Body;
class WheelSolver;
}  // namespace physics

/// How a tyre's grip, as a multiple of its load, changes as it slides. It holds without sliding up to the extremum.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;  ///< Multiplies both values.

    /// Never more than a racing tyre could give, whatever the numbers above.
    float grip(float slip) const;
};

struct WheelHit {
    Vec3 point;
    Vec3 normal;
    Ref<Collider> collider;
    float force = 0;         ///< Newtons of load.
    float forwardSlip = 0;   ///< Sliding speed as a share of the road speed; positive when the wheel spins.
    float sidewaysSlip = 0;  ///< Likewise; positive when it slides to the right.
};

/// A sprung wheel for the nearest rigid body above it: a ray with a tyre, and no shape that others could hit.
/// Its object marks the wheel's centre at the top of the travel, and it hangs along the body's down axis.
/// Every field keeps its effect until it is rewritten.
class WheelCollider final : public Component {
public:
    float radius = 0.5f;              ///< Metres.
    float mass = 20;                  ///< Kilograms; makes it slow to spin up and down, but adds no weight.
    float suspensionDistance = 0.3f;  ///< Metres of travel.
    float spring = 35000;             ///< Newtons per metre.
    float damper = 4500;              ///< Newtons per metre per second.
    float restPosition = 0.5f;        ///< Share of the travel at which it carries its part of the body's weight.
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f};

    float motorTorque = 0;  ///< Newton-metres; positive drives forwards.
    float brakeTorque = 0;  ///< Newton-metres.
    float steerAngle = 0;   ///< Degrees; positive turns right.

    WheelCollider() : Component(priority::kEngine) {}

    /// Turns per minute; positive rolling forwards.
    float rpm() const { return spin_ * 30 / kPi; }
    bool isGrounded() const { return hit_.has_value(); }
    /// As of the last step; nothing while it is in the air.
    const std::optional<WheelHit>& groundHit() const { return hit_; }
    /// Where a model of the wheel belongs: sprung, steered and rolled.
    Pose worldPose() const;

private:
    friend class physics::WheelSolver;

    void onEnable() override;
    void onDisable() override;

    Ref<RigidBody> body_;
    std::optional<WheelHit> hit_;
    float spin_ = 0;       ///< Radians per second.
    float roll_ = 0;       ///< Degrees.
    float extension_ = 0;  ///< Metres below the top of the travel.
    float solvedBrake_ = 0;
    Vec3 tyreForces_;  ///< Of the last step: sideways, load and forwards.
};

}  // namespace umber
