/*
 * Fills a VehicleController's inputs once per physics step, from the traffic brain or from the
 * player, as the car's status says. For the player, readPlayer gathers raw steering and pedals
 * into fields, and applyPedals then turns the pedals into throttle and brake according to the
 * car's signed speed.
 */
#include "game/vehicles/input/car_input_controller.h"

#include "engine/input/input.h"
#include "engine/physics/vehicle_controller.h"
#include "game/vehicles/input/game_control.h"
#include "game/vehicles/traffic/ai_vehicle.h"

namespace umber {
namespace {

/// Metres per second under which the car counts as standing.
constexpr float kRolling = 0.1f;

}  // namespace

void CarInputController::onWake() {
    // The qualified name is needed because the member AIVehicle hides the class of the same name
    // in here.
    if (!AIVehicle) AIVehicle = get<umber::AIVehicle>();
    if (!vehicleController) vehicleController = get<VehicleController>();
}

void CarInputController::onStep() {
    if (!AIVehicle || !vehicleController) return;
    VehicleController& car = *vehicleController;
    switch (AIVehicle->vehicleStatus) {
        case VehicleStatus::EmptyOn: car.throttleInput = car.brakeInput = car.steerInput = 0; break;
        case VehicleStatus::AI:
        case VehicleStatus::ChasePlayer:
            car.steerInput = AIVehicle->AISteer;
            car.throttleInput = AIVehicle->AIAccel;
            car.brakeInput = AIVehicle->AIBrake;
            break;
        case VehicleStatus::Player:
            // In the dial's units, for the HUD's speedometer.
            AIVehicle->vehicleSpeed = std::abs(car.speed()) * 2.7f;
            readPlayer();
            applyPedals(car.speed());
            car.brakeInput = brakeInput;
            car.steerInput = steerInput;
            car.throttleInput = throttleInput;
            car.handbrakeInput = handbrakeInput;
            break;
        default: break;
    }
}

void CarInputController::readPlayer() {
    if (!GameControl::isTouch()) {
        steerInput = std::clamp(input::axis(steerAxis), -1.f, 1.f);
        const float pedal = input::axis(throttleAndBrakeAxis);
        forwardInput = clamp01(pedal);
        reverseInput = clamp01(-pedal);
        return;
    }
    // The forward pedal wins when both are down. accelBack is negative while pressed, so its sign
    // is flipped to keep reverseInput positive.
    if (GameControl::accelFwd != 0)
        forwardInput = GameControl::accelFwd;
    else if (GameControl::accelBack != 0)
        reverseInput = -GameControl::accelBack;
    else
        forwardInput = reverseInput = 0;
    // At 0.07 a step, going from centre to full lock takes 15 steps.
    steerInput = moveTowards(steerInput, GameControl::steerAmount, 0.07f);
}

void CarInputController::applyPedals(float speed) {
    // In this mode direction is chosen by hand: holding Ctrl turns the reverse pedal from a brake
    // into negative throttle.
    if (!continuousForwardAndReverse) {
        const bool reversing = input::keyHeld(Key::LeftCtrl) || input::keyHeld(Key::RightCtrl);
        throttleInput = reversing ? -reverseInput : forwardInput;
        brakeInput = reversing ? 0 : reverseInput;
        return;
    }
    // At 5 metres per second the reverse pedal brakes; once the speed is down to 0.1 the same
    // pedal drives the car backwards. Below, kRolling also serves as the pedals' dead zone.
    if (speed > kRolling) {
        throttleInput = forwardInput;
        brakeInput = reverseInput;
    } else if (reverseInput > kRolling) {
        throttleInput = -reverseInput;
        brakeInput = 0;
    } else if (forwardInput > kRolling) {
        // Rolling back at 2 metres per second with the forward pedal at 0.8 gives brake 0.8 and
        // throttle 0, until the car has almost stopped.
        const bool rollingBack = speed < -kRolling;
        throttleInput = rollingBack ? 0 : forwardInput;
        brakeInput = rollingBack ? forwardInput : 0;
    } else
        throttleInput = brakeInput = 0;
}

}  // namespace umber
