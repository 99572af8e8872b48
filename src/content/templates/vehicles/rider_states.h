#pragma once

#include "engine/animation/animator_graph.h"

namespace umber::content {

/// The player's states in and on vehicles: "Drive Car" with its six poses by "CarStatus", riding while "DriveBike",
/// the seat of the helicopter while "IsTrigger" with "TriggerID" 5, and the fall from a bike on "BikeHit".
void addRiderStates(AnimatorLayer& base);

}  // namespace umber::content
