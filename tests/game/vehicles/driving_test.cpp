/*
 * Drives whole vehicles made from templates over simple ground and checks how they stand, steer,
 * brake and land. The tests set the static pedal values of GameControl, run frames through watch
 * and then judge speed, heading and the worst tilt and height seen. Each test runs once for each
 * of two physics step lengths, so a limit has to hold at both. Speeds are in metres per second
 * along the vehicle's own forward axis.
 */
#include "content/templates/vehicles/vehicle_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/core/state/global_constant.h"
#include "game/vehicles/boarding/bike_components.h"
#include "game/vehicles/driving/bike_control.h"
#include "game/vehicles/driving/vehicle_control.h"
#include "game/vehicles/input/game_control.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "support/physics_test.h"

namespace umber::content {
namespace {

/// A vehicle of the game's own make, parked or driven by the HUD's statics, at either physics step.
class DrivingTest : public PhysicsTest, public testing::WithParamInterface<float> {
protected:
    // The step is set before any test spawns a vehicle, so the whole run uses the one length.
    DrivingTest() {
        time::setStep(GetParam());
        // A finished match or race leaves the player's car without steering or speed.
        GlobalConstant::isGameOver = GlobalConstant::isGameSuccess = false;
    }

    // Sets the status directly, without a player boarding: Player makes the vehicle obey the
    // pedals, and the default leaves it parked.
    Object& spawn(const Template& vehicle, Vec3 at = {}, VehicleStatus status = VehicleStatus::EmptyOff) {
        Object& root = instantiate(vehicle, at);
        root.require<AIVehicle>().vehicleStatus = status;
        return root;
    }
    // Signed, so rolling backwards gives a negative number, which the reversing checks rely on.
    static float forwardSpeed(const Object& vehicle) {
        return dot(vehicle.require<RigidBody>().velocity(), vehicle.forward());
    }
    // The values stay until the next call. The back pedal is pressed with -1, not 1.
    static void pedals(float forward, float back, float steer = 0) {
        GameControl::accelFwd = forward;
        GameControl::accelBack = back;
        GameControl::steerAmount = steer;
    }
    /// Runs and notes the worst that happens to the body on the way.
    void watch(const Object& vehicle, float seconds) {
        // The extremes gather over all calls in a test and only ever get worse, so a later check
        // also covers the earlier stretches. A test that wants a fresh start must reset them
        // itself.
        for (float left = seconds; left > 0; left -= kFrame) {
            runFrames();
            leastUpright = std::min(leastUpright, vehicle.up().y);
            lowest = std::min(lowest, vehicle.position().y);
            highest = std::max(highest, vehicle.position().y);
        }
    }

    // The infinities let the first frame watched set both heights.
    float leastUpright = 1, lowest = kInfinity, highest = -kInfinity;
};

struct Parked {
    std::string name;
    Template vehicle;
};

std::vector<Parked> parkedKinds() {
    return {{"saloon", carTemplate(CarKind::Sedan)},
            {"gentle hatchback", carTemplate(CarKind::Hatchback, {.physics = CarPhysics::Direct})},
            {"tank", carTemplate(CarKind::Tank)},
            {"motorbike", bikeTemplate(BikeKind::SportsBike)},
            {"bicycle", bikeTemplate(BikeKind::Bicycle)}};
}

TEST_P(DrivingTest, EveryKindStandsStillWhereItIsLeftOnTheFlatAndOnASlope) {
    floor(400);
    // Ten degrees up towards +Z, well away from the flat part.
    place("Slope", {100, 0, 0}, euler(-10, 0, 0)).add<BoxCollider>(Vec3(40, 1, 40), Vec3(0, -0.5f, 0));
    for (const auto& [name, vehicle] : parkedKinds()) {
        SCOPED_TRACE(name);
        // The second spot is the middle of the slope. The vehicle is turned by the same ten
        // degrees so that it starts flat on its surface.
        for (const Vec3 at : {Vec3(), Vec3(100, 0, 0)}) {
            Object& parked = spawn(vehicle, at);
            if (at.x > 0) parked.setRotation(euler(-10, 0, 0));
            // The drop onto the wheels is not part of the test, so the position is taken after one
            // second and leastUpright starts afresh. On the slope up().y is about 0.985 at rest,
            // so 0.95 leaves room there too.
            runFor(1);
            const Vec3 settled = parked.position();
            leastUpright = 1;
            watch(parked, 4);
            EXPECT_LT(length(parked.position() - settled), 0.03f);
            EXPECT_GT(leastUpright, 0.95f);
            destroyNow(parked);
        }
    }
}

TEST_P(DrivingTest, TheSaloonPullsAwayCornersBrakesAndReversesWithoutLeavingTheRoad) {
    floor(600);
    Object& car = spawn(carTemplate(CarKind::Sedan), {}, VehicleStatus::Player);
    runFor(1);
    // Taken once the springs have settled; the bounds on sinking and taking off at the end are
    // measured from here.
    const float rest = car.position().y;
    const AudioSource& engine = *car.require<VehicleControl>().carSounds.IdleEngine;
    const float idling = engine.pitch;
    pedals(1, 0);
    watch(car, 3);
    EXPECT_GT(forwardSpeed(car), 8);
    EXPECT_GT(engine.pitch, idling + 0.2f) << "the engine sings with the revs";
    pedals(1, 0, 1);
    // Kept from before the turn. deltaAngle then copes with a heading that passes 360, where 350
    // to 15 counts as 25.
    const float heading = car.eulerAngles().y;
    const Object& wheel = *car.findDescendant("WheelFrontRight");
    const Vec3 spokeBefore = wheel.up();
    runFor(0.05f);
    EXPECT_LT(dot(wheel.up(), spokeBefore), 0.95f) << "the wheels spin as it rolls";
    watch(car, 1.5f);
    EXPECT_GT(deltaAngle(heading, car.eulerAngles().y), 20) << "it turns right";
    // The wheel's axle must point more than 5 degrees away from the car's own, so a wheel that
    // merely spins does not pass.
    EXPECT_LT(dot(wheel.right(), car.right()), std::cos(radians(5.f))) << "with its front wheels steered";
    pedals(0, -1);
    // Six seconds cover both parts: first the car slows to a stop, then the same pedal drives it
    // backwards.
    watch(car, 6);
    EXPECT_LT(forwardSpeed(car), -1) << "the back pedal brakes it and then backs it up";
    pedals(0, 0);
    watch(car, 6);
    EXPECT_LT(std::abs(forwardSpeed(car)), 0.5f);
    EXPECT_GT(leastUpright, 0.9f);
    EXPECT_GT(lowest, rest - 0.15f) << "it never sinks into the road";
    EXPECT_LT(highest, rest + 0.15f) << "or takes off";
}

TEST_P(DrivingTest, TheMotorbikeRidesLeansAndStaysUpright) {
    floor(600);
    Object& bike = spawn(bikeTemplate(BikeKind::SportsBike), {}, VehicleStatus::Player);
    bike.require<BikeComponents>().SetSpeed(true);
    runFor(1);
    const float rest = bike.position().y;
    pedals(1, 0);
    watch(bike, 3);
    EXPECT_GT(forwardSpeed(bike), 4);
    pedals(1, 0, -1);
    const float heading = bike.eulerAngles().y;
    watch(bike, 1.5f);
    // A left turn counts down: from 0 to 345 degrees reads as -15.
    EXPECT_LT(deltaAngle(heading, bike.eulerAngles().y), -15) << "it turns left";
    EXPECT_GT(std::abs(bike.require<BikeControl_Tov>().MotorRotation), 3) << "and its body leans";
    pedals(0, -1);
    watch(bike, 4);
    EXPECT_LT(forwardSpeed(bike), 0.5f);
    // 0.97 is a tilt of about 14 degrees. The lean is read from MotorRotation, while the bike's
    // root has to stay nearly upright.
    EXPECT_GT(leastUpright, 0.97f);
    EXPECT_GT(lowest, rest - 0.15f);
    EXPECT_LT(highest, rest + 0.2f);
}

TEST_P(DrivingTest, TheSaloonClimbsAKerbAndLandsAJump) {
    floor(600);
    // Its centre is at half its height, so it stands 15 cm out of the floor, across the car's
    // path.
    block("Kerb", {0, 0.075f, 12}, {20, 0.15f, 1});
    // A ramp up to a metre, ending in a drop.
    place("Ramp", {0, 0, 40}, euler(-8, 0, 0)).add<BoxCollider>(Vec3(8, 0.4f, 8), Vec3(0, -0.2f, 0));
    Object& car = spawn(carTemplate(CarKind::Sedan), {}, VehicleStatus::Player);
    runFor(1);
    pedals(1, 0);
    watch(car, 8);
    // The ramp is centred at z = 40 and 8 long, so 60 is reached only after the landing.
    EXPECT_GT(car.position().z, 60) << "over the kerb, up the ramp and on";
    pedals(0, -1);
    watch(car, 3);
    EXPECT_GT(leastUpright, 0.8f);
    EXPECT_LT(std::abs(car.position().y - 0), 0.3f) << "back on the road after the jump";
}

TEST_P(DrivingTest, AtItsLimitThePlayersBikeIsHeldBackByItsBrake) {
    floor(600);
    Object& bike = spawn(bikeTemplate(BikeKind::SportsBike), {}, VehicleStatus::Player);
    bike.require<BikeComponents>().SetSpeed(true);
    runFor(1);
    pedals(1, 0);
    watch(bike, 6);
    // 20 on the dial is 7.4 m/s; the motor gives out there and the back wheel brakes.
    EXPECT_NEAR(forwardSpeed(bike), 20 / 2.7f, 0.6f);
    // The back wheel is the one whose local z is negative, that is, behind the middle of the bike.
    const WheelCollider* back = nullptr;
    for (const Ref<WheelCollider>& wheel : bike.getAllInChildren<WheelCollider>())
        if (wheel->object().localPosition().z < 0) back = wheel.get();
    ASSERT_TRUE(back);
    // At the limit the speed hovers and the brake may be off at any one moment. 8 m/s is above
    // 7.4, so a few steps later the brake must be on and the motor off.
    bike.require<RigidBody>().setVelocity(bike.forward() * 8.f);
    runFor(0.05f);
    EXPECT_EQ(back->motorTorque, 0);
    EXPECT_EQ(back->brakeTorque, 2000);
}

// 0.015 lies between the two steps and tells them apart by name. The names may hold only letters,
// digits and underscores, so the number itself would not do.
INSTANTIATE_TEST_SUITE_P(Steps, DrivingTest, testing::Values(0.02f, 0.012f), [](const auto& step) {
    return step.param > 0.015f ? std::string("Usual") : std::string("Fine");
});

}  // namespace
}  // namespace umber::content
