#pragma once

#include "engine/animation/animator_graph.h"

namespace umber::content {

/// A soldier's moves: a base layer that walks, runs, crouches, falls dead or rides down from the sky, a layer that
/// holds the gun on target, and one that fires it ("Shoot Rifle", "Shoot Pistol") and reloads it.
Controller soldierController();
/// A zombie's: "Move" by "Forward", "Hit", "Attack" and "Death".
Controller zombieController();

}  // namespace umber::content
