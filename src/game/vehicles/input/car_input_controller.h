#pragma once

#include "engine/scene/component.h"

namespace umber {

class AIVehicle;
class VehicleController;

/// Feeds a car's vehicle controller from whoever drives it: the HUD's pedals, the desktop's axes or the traffic brain.
class CarInputController : public Component {
public:
    std::string steerAxis = "Horizontal";
    std::string throttleAndBrakeAxis = "Vertical";
    Ref<umber::AIVehicle> AIVehicle;  ///< The car's brain.
    Ref<VehicleController> vehicleController;
    float steerInput = 0, handbrakeInput = 0, forwardInput = 0, reverseInput = 0, throttleInput = 0, brakeInput = 0;
    /// One pedal brakes while the car rolls the other way, then drives it that way.
    bool continuousForwardAndReverse = true;

private:
    void onWake() override;
    void onStep() override;

    void readPlayer();
    void applyPedals(float speed);
};

}  // namespace umber
