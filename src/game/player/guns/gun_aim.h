#pragma once

#include "engine/scene/component.h"

namespace umber {

class Animator;
class ThirdPersonUserControl;

/// Tilts and turns the player from the waist up, so that the gun points at whatever is under the crosshair.
/// Add it before the on-foot control, whose hands reach for the grips where this leaves them.
///
/// It writes the animator's "Gun" (the id), "Carrying" and "AimPitch" (degrees), and reads "Aiming", which the clips
/// that hold a gun on target drive to 1.
class GunAim : public Component {
public:
    LayerMask targets;
    float nearest = 5;       ///< Metres ahead of the player; anything closer is aimed at as if it were that far.
    float farthest = 60;     ///< Metres.
    float maxTwist = 70;     ///< Degrees between the hips and the line of fire.
    float gunHeight = 1.4f;  ///< Metres.
    float gunSide = 0.15f;   ///< Metres to the right.

    void onAnimatorIk() override;

private:
    void onWake() override;
    void onFrame() override;

    Ref<Animator> animator_;
    Ref<ThirdPersonUserControl> control_;
    float range_ = 20;  ///< Metres from the camera to the point aimed at; eased, because edges make it jump.
    float twist_ = 0;
};

}  // namespace umber
