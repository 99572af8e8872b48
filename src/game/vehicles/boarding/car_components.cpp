/*
 * Sets a car's speed limits and camera distance and, for a car that turns into a robot, runs that
 * change. TransformationToChar swaps in the dummy model, and after the delay DelayInCharactivation
 * brings out the robot and hides the car. The frame update moves the camera distance, with the
 * starting value kept in temDistnce as the point to return to.
 */
#include "game/vehicles/boarding/car_components.h"

#include "engine/physics/vehicle_controller.h"
#include "engine/ui/button.h"
#include "game/core/state/global_constant.h"
#include "game/vehicles/traffic/ai_vehicle.h"

namespace umber {

void CarComponents::SetSpeed(bool player) {
    auto* controller = get<VehicleController>();
    if (!controller) return;
    controller->maxSpeedForward = player ? 10 : 4;
    controller->maxSpeedReverse = player ? 4 : 2.5f;
}

void CarComponents::onStart() {
    temDistnce = cameraViewSetting.distance;
    if (transformationBtn) transformationBtn->clicked.subscribe(*this, &CarComponents::TransformationToChar);
}

void CarComponents::onFrame() {
    const float delta = time::delta();
    // At 60 frames a second the stretch is 0.3 * 0.05 = 0.015 a frame, about 0.9 m in a second.
    // The way back runs at 5 m a second, so it takes some 0.18 s.
    if (GlobalConstant::isPowerShifting)
        cameraViewSetting.distance += 0.3f * std::min(1.f, 3 * delta);
    else
        cameraViewSetting.distance = moveTowards(cameraViewSetting.distance, temDistnce, 5 * delta);
}

void CarComponents::TransformationToChar() {
    if (dummyTrafmationCar) dummyTrafmationCar->show();
    if (actualCar) actualCar->hide();
    callLater("DelayInCharactivation", transformationDelay, &CarComponents::DelayInCharactivation);
}

void CarComponents::DelayInCharactivation() {
    if (mutalkaChar) {
        // Detached before the car is hidden below, so that a robot kept under the car does not
        // vanish with it.
        mutalkaChar->setParent(nullptr);
        if (posChar) mutalkaChar->setPose(posChar->pose());
        mutalkaChar->show();
    }
    if (actualChar) actualChar->show();
    if (auto* brain = get<AIVehicle>()) {
        brain->vehicleStatus = VehicleStatus::EmptyOff;
        // Whoever drove it stands on his own feet again, so the car is no longer his target.
        if (!GlobalConstant::isTagChanged) object().setTag("Vehicle");
    }
    GlobalConstant::isOnVehicle = false;
    object().hide();
    if (dummyTrafmationCar) dummyTrafmationCar->hide();
    if (actualCar) actualCar->show();
    turnedIntoRobot();
}

}  // namespace umber
