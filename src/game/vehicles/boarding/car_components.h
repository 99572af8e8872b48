#pragma once

#include "engine/scene/component.h"

namespace umber {

namespace ui {
class Button;
}

struct CameraViewSetting {
    float distance = 5;  ///< Metres; it stretches while the nitro burns.
};

/// What the player needs of a car to get into it. It sits on the car's root.
class CarComponents : public Component {
public:
    Ref<Object> handleTrigger, handleTrigger2;  ///< Where one stands at the driver's door, and at the other.
    Ref<Object> door, door2nd;
    Ref<Object> sitPoint, sitPoint2;
    CameraViewSetting cameraViewSetting;
    bool driving = true;  ///< Cleared when the player sits in.

    // For a car that turns into a robot.
    Ref<Object> mutalkaChar;         ///< The robot's root.
    Ref<Object> actualChar;          ///< Its figure.
    Ref<Object> dummyTrafmationCar;  ///< Shown in place of `actualCar` during the change.
    Ref<Object> actualCar;
    Ref<Object> posChar;  ///< Where the robot stands up.
    Ref<ui::Button> transformationBtn;
    float transformationDelay = 2.7f;  ///< Seconds.
    Event<> turnedIntoRobot;

    /// Sets the limits of the car's vehicle controller, if it has one.
    void SetSpeed(bool player);
    void TransformationToChar();
    void DelayInCharactivation();

private:
    void onStart() override;
    void onFrame() override;

    float temDistnce = 0;
};

}  // namespace umber
