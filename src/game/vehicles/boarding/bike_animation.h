#pragma once

#include "game/vehicles/boarding/bike_components.h"

namespace umber {

class Animator;

/// Puts the rider's hands on the grips and his feet on the pegs or pedals, fading in over half a second.
class BikeAnimation : public Component {
public:
    Ref<Animator> animator;
    bool isPlayer = true;
    bool ikActive = true;
    IKPointsClass IKPoints;
    float IkWait = 0;  ///< The weight of the limbs' goals, 0..1.

    /// Takes the points of the vehicle that the player is boarding.
    void GetComponentsOfBike();

    void onAnimatorIk() override;

private:
    void onEnable() override;
};

/// Turns a bicycle's crank, and its pedals against it so that they stay level.
class Padel : public Component {
public:
    Ref<BikeControl_Tov> linkToBike;
    Ref<Object> pedalLeft, pedalRight;

private:
    void onStep() override;
};

/// Keeps a swing arm pointed from the back axle to its pivot.
class RearLookAt_Tev : public Component {
public:
    Ref<Object> target;
    Vec3 position;

private:
    void onFrame() override;
};

}  // namespace umber
