/*
 * Drives a car by pushing its rigid body with forces, while its wheel colliders take steering,
 * motor torque and brakes. CarMotor's step first measures speed and wheel contact, then applies
 * either air torques or the pedals. Aircraft works on the same body: it reads the motor's wheelsUp
 * and velocity to choose between flight, launch lift and parking, and sets the motor's parked
 * flag, which brakes the wheels at the motor's next step. Door swings and paint are separate: a
 * call sets times or an index, and a frame callback later turns that into a pose or a tint.
 */
#include "game/vehicles/keyboard/car_motor.h"

#include <cctype>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/vehicles/driving/skidmarks.h"

namespace umber {
namespace {

// Miles per hour in one metre per second: 10 m/s reads as about 22.4.
constexpr float kMilesPerHour = 2.2369363f;
constexpr float kSteerDeadZone = 0.3f;  ///< Of the "Horizontal" axis, below which the wheel stays straight.

// The arrow keys, or the touch pedals and stick that the scene shows for them in a game played by touch.
bool gasHeld() {
    return input::keyHeld(Key::Up) || input::buttonHeld("Gas");
}
bool reverseHeld() {
    return input::keyHeld(Key::Down) || input::buttonHeld("Brake");
}
bool rollHeld() {
    return input::keyHeld(Key::Space) || input::buttonHeld("Roll");
}
/// The arrows, A and D, or the stick.
float steering() {
    // The axis collapses to three angles: exactly 0.3 still gives 0, while 0.31 gives the full 20.
    // The step code therefore tests the result against 1 and -1 as plain left and right.
    const float wheel = input::axis("Horizontal");
    return wheel < -kSteerDeadZone ? -20.f : wheel > kSteerDeadZone ? 20.f : 0.f;
}

// Only the name is lowered, so `part` has to be passed in lower case.
bool lowerNameHas(const std::string& name, std::string_view part) {
    std::string lower = name;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(part) != std::string::npos;
}

}  // namespace

void CarMotor::onStart() {
    // Saved before the override, because onDestroy puts this value back.
    previousGravity = physics::gravity();
    physics::setGravity(kHeavyGravity);
    scenes::visitObjects(Search::ActiveOnly, [this](Object& object) {
        if (lowerNameHas(object.name(), "ramp")) ramps.emplace_back(object);
    });
    if (!body) body = get<RigidBody>();
    // Set after the lookup above, so that a body found on this object gets the offset as well.
    if (body) body->setCenterOfMass(centerOfMass);
    Object* marks = findByName("Skidmarks");
    Skidmarks* writer = marks ? marks->get<Skidmarks>() : nullptr;
    for (Wheel& wheel : wheels) {
        if (writer) wheel.skidmark = *writer;
        wheel.lastSkid = -1;
        if (wheel.collider) wheel.lastPosition = wheel.collider->object().position();
    }
    if (rampWheel) rampWheel->show(), rampWheel->hide();
    // Seeds the speed measurement; without it the first driven step would count the way from an
    // unrelated position as distance travelled.
    lastPosition = position();
}

// The heavier gravity belongs to this car alone; the next match must not inherit it.
void CarMotor::onDestroy() {
    // Empty if onStart never ran, in which case the gravity was not changed and stays as it is.
    if (previousGravity) physics::setGravity(*previousGravity);
}

void CarMotor::brakeAll(float torque) {
    for (Wheel& wheel : wheels)
        if (wheel.collider) wheel.collider->brakeTorque = torque;
}

void CarMotor::onStep() {
    // Comes before the driver check, so an empty parked car is held too.
    if (parked) brakeAll(350000);
    if (!hasDriver || !body) return;
    const float dt = time::delta();
    steerAngle = steering();
    // Distance covered since the last driven step: 0.4 m in 0.02 s is 20 m/s, or about 44.7.
    velocity = glm::distance(position(), lastPosition) / dt * kMilesPerHour;
    lastPosition = position();
    // At a step of 0.02 s the two divisions cancel out (50 x 0.02 = 1), which leaves the body's
    // speed in miles per hour.
    RBVelocity = glm::length(body->velocity()) / dt / 50 * kMilesPerHour;

    wheelsUp = true;
    for (Wheel& wheel : wheels) {
        if (!wheel.collider) continue;
        WheelCollider& collider = *wheel.collider;
        // This torque was chosen in an earlier step, since the pedals are read further down.
        // Airborne steps return before that point and so keep the last value.
        if (wheel.drive) collider.motorTorque = currentTorque;
        if (wheel.steer) collider.steerAngle = steerAngle;
        if (!parked && wheel.wheelModel) wheel.wheelModel->setPose(collider.worldPose());
        const Vec3 at = collider.object().position();
        // A wheel without a skidmark writer stops here: it draws nothing and cannot clear
        // wheelsUp.
        if (!wheel.skidmark) continue;
        if (collider.isGrounded()) {
            wheelsUp = false;
            const Vec3 moved = at - wheel.lastPosition;
            // Cosine between the wheel's motion and its heading. The absolute value lets reversing
            // count as straight, and a move too short to normalize counts as 1. Below 0.98, about
            // 11.5 degrees off, the wheel is skidding.
            const float along = glm::length(moved) > 1e-4f ? std::abs(glm::dot(normalized(moved), collider.object().forward())) : 1;
            wheel.skidding = along < 0.98f;
            const auto& hit = *collider.groundHit();
            // The returned index goes back in on the next step to continue the strip; -1 ends it
            // once the wheel grips or lifts off.
            wheel.lastSkid = wheel.skidding ? wheel.skidmark->AddSkidMark(hit.point, hit.normal, 0.8f, wheel.lastSkid) : -1;
        } else {
            wheel.lastSkid = -1;
        }
        wheel.lastPosition = at;
    }

    for (const Ref<Object>& ramp : ramps) {
        if (!ramp) continue;
        const float distance = glm::distance(position(), ramp->position());
        if (rampWheel) rampWheel->setActive(distance < 20);
        if (distance < 2) body->addForceAt(object().up() * 100.f, position() + object().forward() * 4.f);
    }

    // In the air the steering tips the car about its long axis. The early return skips pedals and
    // ground forces, and leaves jumpStart at the last grounded position, from which jumpDistance
    // is measured.
    if (wheelsUp) {
        if (steerAngle > 1) body->addRelativeTorque({0, 0, -20000});
        if (steerAngle < -1) body->addRelativeTorque({0, 0, 20000});
        if (rollHeld()) body->addForceAt(object().up() * 20000.f, position() + object().right() * 4.f);
        jumpDistance = glm::distance(position(), jumpStart);
        return;
    }
    // Cleared first, so that releasing both pedals ends the motor torque. With both held, the two
    // body forces cancel out and the reverse torque, set last, stays.
    currentTorque = 0;
    // Either pedal also releases the brakes and ends parking.
    const auto drive = [&](float force, float torque) {
        body->addForce(object().forward() * force);
        currentTorque = torque;
        brakeAll(0);
        parked = false;
    };
    if (gasHeld()) drive(200000, maxEngineTorque);
    if (reverseHeld()) drive(-200000, -maxEngineTorque);
    // Has to follow the pedals, because drive() sets the brake torque of the wheels to 0.
    if (input::keyHeld(Key::B))
        for (Wheel& wheel : wheels)
            if (wheel.collider && !wheel.steer) {
                wheel.collider->sidewaysFriction.stiffness = 0.5f;
                wheel.collider->brakeTorque = 35000;
            }
    // Grows with speed: 2000 at rest, 100000 at 49 mph. The + 1 keeps some effect on a standing
    // car.
    const float lean = 2000 * (velocity + 1);
    if (steerAngle > 1) {
        body->addRelativeTorque({0, 0, -lean});
        body->addForce(object().right() * lean);
    } else if (steerAngle < -1) {
        body->addRelativeTorque({0, 0, lean});
        body->addForce(-object().right() * lean);
    }
    for (Wheel& wheel : wheels)
        if (wheel.collider && !wheel.collider->isGrounded())
            body->addForceAt(kUp * 2000.f, wheel.collider->object().position());
    jumpStart = position();
}

void Aircraft::onStart() {
    carMotor = get<CarMotor>();
    // The fallback covers a motor whose body is not set at this point.
    m_Rigidbody = carMotor && carMotor->body ? carMotor->body : Ref<RigidBody>(get<RigidBody>());
    if (!m_Rigidbody) return;
    // Kept as a baseline: fly() overwrites both drags on every step and would otherwise build on
    // its own results.
    m_OriginalDrag = m_Rigidbody->drag;
    m_OriginalAngularDrag = m_Rigidbody->angularDrag;
}

void Aircraft::onStep() {
    if (!m_Rigidbody || !carMotor) return;
    RollInput = input::axis("Mouse X");
    PitchInput = input::axis("Mouse Y");
    AirBrakes = reverseHeld();
    YawInput = input::axis("Horizontal");
    ThrottleInput = input::axis("Vertical");
    if (carMotor->wheelsUp) return fly();
    // Above launchVelocity the lift grows with speed, 80001 at 20 mph, and the torque raises the
    // nose. At a standstill the car is parked, until a pedal clears the flag.
    if (carMotor->velocity > launchVelocity) {
        m_Rigidbody->addForce(object().up() * (4000 * carMotor->velocity + 1));
        m_Rigidbody->addRelativeTorque({-10000, 0, 0});
    } else if (carMotor->velocity < 0.01f) {
        carMotor->parked = true;
    }
}

void Aircraft::fly() {
    RigidBody& body = *m_Rigidbody;
    const float dt = time::delta();
    PitchInput = std::clamp(PitchInput, -1.f, 1.f);
    YawInput = std::clamp(YawInput, -1.f, 1.f);
    ThrottleInput = std::clamp(ThrottleInput, -1.f, 1.f);

    Vec3 flatForward = object().forward();
    flatForward.y = 0;
    // With the nose straight up or down there is no flat heading, and the previous angles are
    // kept.
    if (glm::length(flatForward) > 0) {
        flatForward = normalized(flatForward);
        const Vec3 local = object().toLocalDirection(flatForward);
        // The level heading seen from the craft: with the nose 30 degrees up it lies below local
        // forward, so PitchAngle is about -0.52.
        PitchAngle = std::atan2(local.y, local.z);
        const Vec3 flatRight = glm::cross(kUp, flatForward);
        const Vec3 localRight = object().toLocalDirection(flatRight);
        RollAngle = std::atan2(localRight.y, localRight.x);
    }
    m_BankedTurnAmount = std::sin(RollAngle);
    // Hands off, the craft levels itself: each angle is fed back with its sign reversed. A bank
    // also asks for nose-up pitch, at 30 degrees 0.5 x 0.5 x 0.5 = 0.125.
    if (RollInput == 0) RollInput = -RollAngle * m_AutoRollLevel;
    if (PitchInput == 0)
        PitchInput = -PitchAngle * m_AutoPitchLevel - std::abs(m_BankedTurnAmount * m_BankedTurnAmount * m_AutoTurnPitch);

    const Vec3 velocity = body.velocity();
    ForwardSpeed = std::max(0.f, object().toLocalDirection(velocity).z);
    // Input moves the throttle at a rate rather than setting it: at 0.3 per second, full input
    // takes about 3.3 s from 0 to 1. Immobilized, it runs down at half that rate.
    Throttle = std::clamp(Throttle + (m_Immobilized ? -0.5f : ThrottleInput) * dt * m_ThrottleChangeSpeed, 0.f, 1.f);
    EnginePower = Throttle * m_MaxEnginePower;

    const float speed = glm::length(velocity);
    body.drag = (m_OriginalDrag + speed * m_DragIncreaseFactor) * (AirBrakes ? m_AirBrakesEffect : 1);
    body.angularDrag = m_OriginalAngularDrag * ForwardSpeed;

    // Guards the division; at zero speed m_AeroFactor keeps its last value.
    if (speed > 0) {
        const Vec3 direction = velocity / speed;
        // Squared cosine between nose and motion: 1 when flying straight ahead, 0.5 at 45 degrees,
        // 0 sideways. It scales lift, steering and the pull of the velocity towards the nose.
        m_AeroFactor = glm::dot(object().forward(), direction);
        m_AeroFactor *= m_AeroFactor;
        const float blend = std::clamp(ForwardSpeed * m_AeroFactor * m_AerodynamicEffect * dt, 0.f, 1.f);
        body.setVelocity(glm::mix(velocity, object().forward() * ForwardSpeed, blend));
        object().setRotation(glm::slerp(object().rotation(), lookRotation(direction, object().up()), m_AerodynamicEffect * dt));
    }

    Vec3 force = object().forward() * EnginePower;
    const Vec3 liftDirection = glm::cross(body.velocity(), object().right());
    if (glm::length(liftDirection) > 0) {
        // Falls from 1 at rest to 0 at m_ZeroLiftSpeed; with 300, a speed of 150 gives 0.5.
        const float zeroLift = std::clamp((ForwardSpeed - m_ZeroLiftSpeed) / (0 - m_ZeroLiftSpeed), 0.f, 1.f);
        force += normalized(liftDirection) * (m_AeroFactor * zeroLift * ForwardSpeed * ForwardSpeed * m_Lift);
    }
    body.addForce(force);
    const Vec3 torque = PitchInput * m_PitchEffect * object().right() + YawInput * m_YawEffect * object().up() +
                        -RollInput * m_RollEffect * object().forward() + m_BankedTurnAmount * m_BankedTurnEffect * object().up();
    // Scaled by forward speed, so the controls do nothing on a craft that is not moving forward.
    body.addTorque(torque * ForwardSpeed * m_AeroFactor);

    const Vec3 above = position() + kUp * 10.f;
    const auto hit = physics::raycast(above, -kUp, kInfinity, LayerMask::all(), Triggers::Ignore);
    Altitude = hit ? hit->distance - 10 : position().y;
}

void CarModelControl::onStart() {
    carMotor = get<CarMotor>();
}

void CarModelControl::swing(int index, bool entering) {
    // at() throws for an index outside the list; a negative one becomes huge in the cast and
    // throws as well.
    EntryPoint& entry = entryPoints.at(std::size_t(index));
    entry.enter = entering;
    entry.exit = !entering;
    // Restarts the clock, so a door reversed halfway begins the other curve at time 0.
    entry.startTime = time::now();
}

void CarModelControl::onLateFrame() {
    for (EntryPoint& entry : entryPoints) {
        // Entries with an animator are skipped here, as are those with no swing under way.
        if (!entry.hasDoor || entry.animator || !(entry.enter || entry.exit) || !entry.doorModel) continue;
        const float elapsed = time::now() - entry.startTime;
        if (elapsed >= entry.curveDuration) {
            entry.enter = entry.exit = false;
            continue;
        }
        const float angle = (entry.enter ? entry.enterCurve : entry.exitCurve).evaluate(elapsed);
        entry.doorModel->setLocalRotation(glm::angleAxis(glm::radians(angle), entry.hingeAxis));
    }
}

void CarColors::onStart() {
    if (skinPlate) skinPlate->ownMaterial();
}

void CarColors::onFrame() {
    if (skinColors.empty()) return;
    // The modulo keeps an index past the end in range: 5 with three colours picks colour 2.
    const Color paint = skinColors[std::size_t(skinColorCurrentIndex) % skinColors.size()];
    for (MeshRenderer* plate : {skinPlate.get(), facePlate.get()})
        if (plate) plate->tint = paint;
    skinColorOldIndex = skinColorCurrentIndex;
}

}  // namespace umber
