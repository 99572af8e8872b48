/*
 * Drives a car, a stiffer car and a bike on wheel colliders over slopes, kerbs, drops and changing
 * ground. The fixture builds the vehicle from the rig so that its object sits at ground level when
 * at rest, and the height of the body is therefore its error in ride height. drive() sets
 * steering, motor and brakes before each frame and records the extremes of height and tilt, which
 * the tests check at the end. Plain runFor() calls leave the wheels' last settings in force and
 * record nothing.
 */
#include "engine/physics/wheel_collider.h"
#include "support/physics_test.h"

namespace umber {
namespace {

/// Numbers as extreme as the game's own: wheels of a tonne, friction values in the thousands, and huge torques.
struct Rig {
    bool bike;
    float mass, radius, spring, damper, idleBrake;
    FrictionCurve forward, sideways;

    friend void PrintTo(const Rig& rig, std::ostream* out) { *out << (rig.bike ? "bike of " : "car of ") << rig.mass; }
};
constexpr Rig kCar{false, 2000, 0.4f, 25000, 1500, 1000, {2, 1, 20, 5000, 1.33f}, {0.3f, 3, 2, 7500, 1.33f}};
// Differs from kCar in its mass and in the last number of both friction curves, 200 in place of
// 1.33.
constexpr Rig kStiffCar{false, 900, 0.4f, 25000, 1500, 1000, {2, 1, 20, 5000, 200}, {0.3f, 3, 2, 7500, 200}};
constexpr Rig kBike{true, 600, 0.3f, 35000, 4000, 3000, {0.4f, 1, 0.8f, 0.5f, 1}, {0.2f, 1, 0.5f, 0.75f, 1}};

class WheelTest : public PhysicsTest, public testing::WithParamInterface<std::tuple<Rig, float>> {
protected:
    /// At rest its object is on the ground.
    WheelTest() {
        time::setStep(std::get<float>(GetParam()));
        Object& object = body.object();
        object.add<BoxCollider>(rig.bike ? Vec3(0.5f, 0.7f, 1.9f) : Vec3(1.8f, 1, 4.2f), Vec3(0, 0.8f, 0));
        body.setCenterOfMass({0, 0.4f, 0});
        body.setFrozenRotation({.z = rig.bike});
        // Front wheels come first, so wheels[0] is a front wheel: steered, but never driven by
        // drive().
        for (const float z : {1, -1})
            for (const float x : rig.bike ? std::vector{0.f} : std::vector{0.8f, -0.8f})
                addWheel({x, rig.radius + 0.1f, z * (rig.bike ? 0.7f : 1.35f)});
    }

    void addWheel(Vec3 position) {
        auto& wheel = *wheels.emplace_back(&body.object().addChild("Wheel", position).add<WheelCollider>());
        wheel.radius = rig.radius;
        wheel.mass = 1000;
        // The mount is 0.1 m above the wheel's centre at rest, so half of this travel is in use
        // there.
        wheel.suspensionDistance = 0.2f;
        wheel.spring = rig.spring;
        wheel.damper = rig.damper;
        wheel.forwardFriction = rig.forward;
        wheel.sidewaysFriction = rig.sideways;
    }

    /// Holds a speed by full torque or none, and notes the worst that happens to the body on the way.
    void drive(float speed, float steer, float seconds) {
        for (int frame = 0; frame < seconds / kFrame; ++frame) {
            for (WheelCollider* wheel : wheels) {
                const bool front = wheel->object().localPosition().z > 0;
                // Turns rpm into the speed of the rim: with a radius of 0.4, about 477 rpm are 20
                // m/s.
                const bool slow = std::abs(wheel->rpm() * kPi / 30 * rig.radius) < std::abs(speed);
                wheel->steerAngle = front ? steer : 0;
                // Rear wheels only, and in the direction of the wanted speed. At a speed of 0 no
                // wheel counts as slow, so the torque is 0 and the brakes act alone.
                wheel->motorTorque = !front && slow ? std::copysign(8000.f, speed) : 0;
                wheel->brakeTorque = speed == 0 ? 8000 : 0;
            }
            if (rig.bike) body.object().rotateBy({0, 0, -body.object().eulerAngles().z});
            runFrames();
            leastUpright = std::min(leastUpright, body.object().up().y);
            lowest = std::min(lowest, body.position().y);
            highest = std::max(highest, body.position().y);
        }
    }

    float forwardSpeed() const { return dot(body.velocity(), body.object().forward()); }

    // Must stay ahead of body, whose initialiser reads rig.mass: members are initialised in the
    // order they are declared.
    const Rig rig = std::get<Rig>(GetParam());
    RigidBody& body = place("Vehicle", {}).add<RigidBody>(rig.mass);
    std::vector<WheelCollider*> wheels;
    // These run on through all the drive() calls of a test and are not reset between them.
    float leastUpright = 1, lowest = kInfinity, highest = -kInfinity;
};

TEST_P(WheelTest, StandsStillAtItsRideHeightEvenOnASlopeUnderATrigger) {
    const Quat tilt = euler(15, 0, rig.bike ? 0 : 8);
    block("Hill", tilt * Vec3(0, -0.5f, 0), {50, 1, 50}, tilt);
    // The trigger reaches 0.15 m above the slope, right where the wheels look for ground; they
    // must pass through it to the hill.
    block("Zone", {}, {50, 0.3f, 50}, tilt).get<Collider>()->setTrigger(true);
    body.object().setPose(tilt * Vec3(0, 0.3f, 0), tilt);
    for (WheelCollider* wheel : wheels) wheel->brakeTorque = rig.idleBrake;
    runFor(4);
    const Vec3 parked = body.position();
    EXPECT_NEAR(dot(parked, tilt * kUp), 0, 0.02f);
    EXPECT_TRUE(body.isSleeping());
    // A newton per frame for ten seconds keeps the body from sleeping, so friction alone has to
    // hold it.
    for (int frame = 0; frame < 600; ++frame, runFrames()) body.addForce(-kUp);
    EXPECT_THAT(body.position(), isNear(parked, 0.01f)) << "nor does it creep while it is kept awake";

    runFor(1);
    for (WheelCollider* wheel : wheels) wheel->brakeTorque = 0;
    runFor(2);
    // The slope runs down ahead of it, so with the brakes off it must set off by itself, with no
    // push to wake it.
    EXPECT_GT(forwardSpeed(), 0.5f);
}

TEST_P(WheelTest, PullsAwayCornersBrakesAndReverses) {
    floor(2000);
    drive(20, 0, 14);
    EXPECT_NEAR(forwardSpeed(), 20, 1);
    EXPECT_NEAR(body.position().x, 0, 0.5f);
    // Rolling without slip: the wheel turns as fast as the ground passes under it.
    EXPECT_NEAR(wheels[0]->rpm(), forwardSpeed() / rig.radius * 30 / kPi, 5);
    EXPECT_LT(std::abs(wheels[0]->groundHit()->sidewaysSlip), 0.01f);

    drive(20, 14, 1);
    EXPECT_GT(yawOf(body.velocity()), 15) << "to the right";
    drive(20, -14, 3);
    drive(20, 0, 2);
    EXPECT_GT(forwardSpeed(), 15) << "it has not spun";
    drive(0, 0, 5);
    EXPECT_LT(length(body.velocity()), 0.02f);
    drive(-3, 0, 3);
    EXPECT_NEAR(forwardSpeed(), -3, 0.5f);
    EXPECT_GT(leastUpright, 0.98f);
    EXPECT_LT(highest - lowest, 0.12f);
}

TEST_P(WheelTest, ClimbsAKerbWithoutTakingOff) {
    floor(400);
    block("Pavement", {0, 0, 105}, {50, 0.3f, 200});
    for (const auto& [speed, start] : {std::pair(1.5f, 0.f), std::pair(18.f, -80.f)}) {
        // The slow run starts just before the kerb at z = 5; the fast one has 85 m to reach its
        // speed.
        body.object().setPose({0, 0, start}, {});
        drive(speed, 0, 11);
        EXPECT_NEAR(body.position().y, 0.15f, 0.03f);
    }
    EXPECT_LT(highest, 0.3f);
}

TEST_P(WheelTest, ReportsNothingInTheAirAndLandsWithoutBouncingOrSinking) {
    terrain([](float, float) { return 0.f; });
    body.object().setPosition({0, 8, -35});
    body.setVelocity({0, 0, 15});
    for (WheelCollider* wheel : wheels) wheel->motorTorque = 2000;
    // The drop of 8 m takes about 1.3 s, so it is still in the air after one.
    runFor(1);
    EXPECT_FALSE(wheels[0]->groundHit());
    EXPECT_GT(wheels[0]->rpm(), 100) << "the torque lasts";
    // With no load the suspension is fully out: the mount at radius + 0.1, less the travel of 0.2.
    EXPECT_NEAR(wheels[0]->worldPose().position.y - body.position().y, rig.radius - 0.1f, 1e-3f);
    ASSERT_TRUE(runUntil([&] { return wheels[0]->isGrounded(); }, 1));
    drive(10, 0, 3);
    // Only drive() records heights, so these bounds cover the landing from the first touch and not
    // the fall.
    EXPECT_GT(lowest, -0.13f);
    EXPECT_LT(highest, 0.2f);
    EXPECT_NEAR(body.position().y, 0, 0.03f);
}

TEST_P(WheelTest, SlidesSidewaysWhenThrownAndDoesNotRollOver) {
    floor(400);
    drive(0, 0, 0.5f);
    body.setVelocity({15, 0, 0});
    drive(0, 0, 0.2f);
    EXPECT_GT(wheels[0]->groundHit()->sidewaysSlip, 1);
    drive(0, 0, 4);
    EXPECT_LT(length(body.velocity()), 0.05f);
    EXPECT_GT(leastUpright, 0.95f);
}

TEST_P(WheelTest, FeelsTheGroundChangeUnderItAtOnce) {
    Object& ground = floor(50);
    for (WheelCollider* wheel : wheels) wheel->brakeTorque = rig.idleBrake;
    runFor(2);
    ASSERT_TRUE(wheels[0]->isGrounded());
    ground.setPosition({0, -0.8f, 0});
    runFor(2);
    EXPECT_NEAR(body.position().y, -0.3f, 0.03f) << "it rides on the lowered ground";
    destroyNow(ground);
    // Two frames are too short for a fall to matter, so a wheel still grounded here would be
    // relying on a remembered hit.
    runFrames(2);
    EXPECT_FALSE(wheels[0]->isGrounded()) << "nothing is left under it";
    block("Lower", {0, -1, 0}, {50, 1, 50});
    ASSERT_TRUE(runUntil([&] { return wheels[0]->isGrounded(); }, 1));
    runFor(2);
    EXPECT_NEAR(body.position().y, -0.5f, 0.03f);
}

// Each test runs six times, every rig with a step longer than a frame of 1/60 s and with a shorter
// one.
INSTANTIATE_TEST_SUITE_P(Rigs, WheelTest,
                         testing::Combine(testing::Values(kCar, kStiffCar, kBike), testing::Values(0.02f, 0.012f)));

}  // namespace
}  // namespace umber
