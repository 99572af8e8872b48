/*
 * Turns the four inputs into motor torque, brake torque and steering angle for each wheel at every
 * step, from the speed along the car. Wheel models are placed later, once a frame.
 */
#include "engine/physics/vehicle_controller.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace umber {
namespace {

/// Metres per second under which a car with its throttle closed is parked.
constexpr float kParkingSpeed = 0.5f;
/// Metres per second short of a limit at which the motor starts to fade.
constexpr float kFadeSpan = 1;

}  // namespace

float VehicleController::speed() const {
    return body_ ? dot(body_->velocity(), object().forward()) : 0;
}

void VehicleController::onWake() {
    body_ = require<RigidBody>();
    Bounds footprint;
    for (const Wheel& wheel : wheels) footprint.include(object().toLocalPoint(wheel.collider->position()));
    // Measured once, from the wheels' places along the car's own Z, so the wheels must be set
    // before waking.
    wheelbase_ = footprint.size().z;
}

void VehicleController::onStep() {
    const float now = speed(), share = body_->mass() / float(wheels.size());
    for (const Wheel& wheel : wheels) {
        WheelCollider& collider = *wheel.collider;
        // Doubled because only some wheels get it: with two of four steering, the other two
        // together slow the car by the full `deceleration`.
        const float handbrake = wheel.steers ? 0 : 2 * deceleration * clamp01(handbrakeInput);
        // Acceleration times a wheel's share of the mass is its force, and times the radius its
        // torque.
        collider.motorTorque = pull(now) * share * collider.radius;
        collider.brakeTorque = (braking(now) + handbrake) * share * collider.radius;
        if (wheel.steers) collider.steerAngle = std::clamp(steerInput, -1.f, 1.f) * lock(now);
    }
    if (const float excess = now - maxSpeedForward; excess > 0)
        body_->addRelativeForce(-kForward * airDrag * excess * excess, ForceMode::Acceleration);
}

void VehicleController::onLateFrame() {
    if (body_->isSleeping()) return;
    for (const Wheel& wheel : wheels)
        if (wheel.model) wheel.model->setPose(wheel.collider->worldPose());
}

float VehicleController::pull(float speed) const {
    const float room = throttleInput > 0 ? maxSpeedForward - speed : maxSpeedReverse + speed;
    // At 9.5 with a limit of 10 the motor gives half its pull, and past the limit none.
    return std::clamp(throttleInput, -1.f, 1.f) * acceleration * clamp01(room / kFadeSpan) * (1 - clamp01(brakeInput));
}

float VehicleController::braking(float speed) const {
    const float idle = std::abs(speed) < kParkingSpeed ? deceleration : coasting;
    return std::max(deceleration * clamp01(brakeInput), throttleInput == 0 ? idle : 0);
}

float VehicleController::lock(float speed) const {
    // With a 2.5 m wheelbase and cornering of 13, 10 m/s allows about 18 degrees; near standstill
    // the angle tends to 90 and maxSteerAngle caps it.
    return std::min(maxSteerAngle, degrees(std::atan2(cornering * wheelbase_, speed * speed)));
}

}  // namespace umber
