#include "content/templates/vehicles/rider_states.h"

#include "content/clips/clip_maker.h"
#include "content/clips/locomotion.h"
#include "content/clips/riding_clips.h"
#include "game/vehicles/boarding/drive_vehicle.h"

namespace umber::content {
namespace {

using locomotion::kGrounded;

/// Seconds that each of the car's poses lasts; the boarding steps wait for each to play out.
constexpr float kStepTime = 0.9f;

Stance reachingForDoor(float reach) {
    return standing()
        .chest(6 * reach, -12 * reach)
        .arm(kLeftSide, 20 + 55 * reach, 18, 30 - 20 * reach)
        .look(0, -20 * reach);
}

Stance halfSeated() {
    return standing()
        .hips({0, -0.3f, 0.05f}, {-30, 0, 0})
        .chest(20)
        .leg(kRightSide, 55, 8, 70)
        .leg(kLeftSide, 25, 4, 40);
}

/// The six poses of getting into a car and out of it, by the value of "CarStatus".
Motion carPoses() {
    const Stance seat = atWheel();
    std::vector<Motion> poses{
        stillClip("Stand by car", standing()),
        keyedClip("Open door", {{0, standing()},
                                {kStepTime * 0.5f, reachingForDoor(1), Arrival::Settle},
                                {kStepTime, reachingForDoor(0.6f)}}),
        keyedClip("Climb in",
                  {{0, reachingForDoor(0.4f)}, {kStepTime * 0.45f, halfSeated()}, {kStepTime, seat, Arrival::Settle}}),
        keyedClip("Pull door",
                  {{0, seat}, {kStepTime * 0.5f, seat.arm(kLeftSide, 40, 60, 20), Arrival::Settle}, {kStepTime, seat}}),
        clips::sitAtWheel(),
        keyedClip("Climb out", {{0, seat},
                                {kStepTime * 0.35f, seat.arm(kLeftSide, 40, 55, 30)},
                                {kStepTime * 0.7f, halfSeated()},
                                {kStepTime, standing(), Arrival::Settle}}),
        keyedClip("Shut door",
                  {{0, standing()}, {kStepTime * 0.4f, reachingForDoor(1)}, {kStepTime, standing(), Arrival::Settle}}),
    };
    return choice("CarStatus", std::move(poses));
}

Stance thrownOff(float tumble) {
    return standing()
        .hips({0, -0.6f * tumble, 0}, {-70 * tumble, 0, 20 * tumble})
        .arm(kLeftSide, 80, 60, 30)
        .arm(kRightSide, 70, 70, 20)
        .leg(kLeftSide, 40 * tumble, 10, 50)
        .leg(kRightSide, 10, 10, 30);
}

}  // namespace

void addRiderStates(AnimatorLayer& base) {
    AnimatorState& car = base.add("Drive Car", carPoses());
    // The last pose must still be the state while its door shuts, past half its length.
    car.to(kGrounded).unless("DriveCar").after(0.6f).fade(0.25f);

    AnimatorState& ride = base.add("Ride", choice("BikePose", {clips::sitAstride(), clips::sitAtWheel()}));
    base.fromAnyTo("Ride").when("DriveBike").unless("BikeHit").fade(0.3f);
    ride.to(kGrounded).unless("DriveBike").fade(0.3f);

    AnimatorState& heli = base.add("Fly Helicopter", clips::sitAtWheel());
    base.fromAnyTo("Fly Helicopter").when("IsTrigger").equals("TriggerID", 5).fade(0.3f);
    heli.to(kGrounded).unless("IsTrigger").fade(0.3f);

    // He lies where he fell until the end of the fall, and then gets up.
    const Clip thrown =
        keyedClip("Thrown off",
                  {{0, thrownOff(0.3f)}, {0.5f, thrownOff(1), Arrival::Strike}, {1.2f, thrownOff(1), Arrival::Settle}});
    AnimatorState& fall = base.add("Bike Hit", withEvent(thrown, 0.95f, &DriveVehicle::LateToFall));
    base.fromAnyTo("Bike Hit").when("BikeHit").fade(0.1f);
    fall.to(kGrounded).when("hitGround").fade(0.4f);
}

}  // namespace umber::content
