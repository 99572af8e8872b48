/*
 * Works out tyre grip and ties a wheel to the rigid body above it. Enabling adds the wheel to that
 * body's list, which the solver walks, and disabling takes it out.
 */
#include "engine/physics/wheel_collider.h"

#include <stdexcept>

#include "engine/physics/wheel_solver.h"

namespace umber {

namespace {

/// Grip as a multiple of the load.
constexpr float kMaxGrip = 2;

}  // namespace

float FrictionCurve::grip(float slip) const {
    // With the default curve a slip of 0.6 lies halfway between the two slips, which gives a grip
    // of 0.75.
    const float value = lerp(extremumValue, asymptoteValue, smoothStep(extremumSlip, asymptoteSlip, std::abs(slip)));
    return std::clamp(value * stiffness, 0.f, kMaxGrip);
}

void WheelCollider::onEnable() {
    RigidBody* body = bodyAbove(object());
    if (!body) throw std::logic_error("a wheel collider needs a rigid body on or above its object");
    auto& wheels = body->state().wheels;
    // The solver holds its tyres in an array of this fixed size.
    if (wheels.size() == physics::WheelSolver::kMaxWheels) throw std::length_error("a body has at most 8 wheels");
    body_ = body;
    wheels.push_back(this);
    body->state().wake();
    // Stands at its rest height until a step measures the ground: 0.5 * 0.3 puts it 0.15 metres
    // down.
    extension_ = restPosition * suspensionDistance;
}

void WheelCollider::onDisable() {
    hit_.reset();
    spin_ = 0;
    tyreForces_ = {};
    if (!body_) return;
    std::erase(body_->state().wheels, this);
    body_->state().wake();
}

Pose WheelCollider::worldPose() const {
    const Quat rotation = (body_ ? body_->object() : object()).rotation();
    return {object().position() - rotation * kUp * extension_, rotation * euler(roll_, steerAngle, 0)};
}

}  // namespace umber
