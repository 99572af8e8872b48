#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/vehicles/vehicle_kinds.h"

namespace umber {

class DriveVehicle;
namespace ui {
class Button;
class Picture;
}

/// Whether vehicles are driven by the desktop's axes or by the HUD's pedals.
enum class ControlMode { simple = 1, touch = 2 };

/// The vehicle input: the HUD's buttons write it and every vehicle reads it.
class GameControl : public Component {
public:
    static inline Ref<GameControl> manager;
    static inline float accelFwd = 0;
    static inline float accelBack = 0;    ///< Negative while the pedal is down.
    static inline float steerAmount = 0;  ///< -1 left to 1 right.
    static inline bool shift = false;     ///< Nitro.
    static inline bool brake = false;     ///< Handbrake.
    static inline bool driving = false;   ///< The player wants to be in a vehicle.
    static inline bool jump = false;
    static inline bool isShooting = false;

    ControlMode controlMode = ControlMode::touch;
    Ref<Object> getInVehicle;  ///< The HUD's get-in buttons.
    Ref<ui::Picture> getInIcon;
    Ref<ui::Button> getInButton;  ///< Looks locked while a press would still be ignored.
    Ref<Object> quickGetIn;                               ///< The one-move way into a car; nothing else is boarded so.
    std::array<ui::Sprite, kVehicleTypes> boardingIcons;  ///< The get-in button's icon, by VehicleType.
    bool isvehiclecontrolclick = false;
    float drivingTimer = 0;  ///< Seconds for which getting in or out is still ignored.

    GameControl() : Component(priority::kEarly) {}

    /// True too in a scene that has no vehicle input.
    static bool isTouch() { return !manager || manager->controlMode == ControlMode::touch; }
    static DriveVehicle& driveVehicle();

    void VehicleAccelForward(float amount) { accelFwd = amount; }
    void VehicleAccelBack(float amount) { accelBack = amount; }
    void VehicleSteer(float amount) { steerAmount = amount; }
    void VehicleHandBrake(bool HBrakeing) { brake = HBrakeing; }
    void VehicleShift(bool Shifting) { shift = Shifting; }
    void Jumping() { jump = true; }
    void shootBtn() { isShooting = true; }
    void shootStop() { isShooting = false; }

    /// Taking a vehicle from its driver costs an allowance; with none left, this offers a video for one instead.
    void GetInVehicle();
    void GetOutVehicle() { wishToDrive(false); }

    /// Shows the get-in buttons for the vehicle at whose handle the player stands, with the icon of its kind.
    void offerBoarding(VehicleType type, bool car);

    /// A video that buys the allowance for one kind of vehicle.
    struct Offer;

private:
    void onWake() override;
    void onFrame() override;

    void wishToDrive(bool wish);
    void offerVideo(const Offer& offer);
    void congratulate(const Offer& offer);
};

}  // namespace umber
