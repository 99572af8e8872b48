#pragma once

#include "engine/animation/animator_graph.h"

namespace umber::content {

/// The player's states for the gadgets, the rope and its moves, the takedown, swimming and the gym, hung on the
/// locomotion's base layer.
void addGadgetStates(AnimatorLayer& base);

}  // namespace umber::content
