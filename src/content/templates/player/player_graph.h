#pragma once

#include "engine/animation/animator_graph.h"

namespace umber::content {

/// The player's animator: locomotion, with every feature's states hung on it.
Controller playerController();

/// Adds the two upper-body layers that draw, carry, aim, fire and reload the guns.
void addGunLayers(AnimatorGraph& graph);

}  // namespace umber::content
