#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/math/math.h"

namespace umber::content {

/// The player's states for the gadgets, the rope and its moves, the takedown, swimming and the gym, hung on the
/// locomotion's base layer.
void addGadgetStates(AnimatorLayer& base);

/// Where the magic beam's pose holds his right hand, in metres in the figure's own space: the beam leaves its palm.
inline constexpr Vec3 kBeamHand{0.27f, 1.9f, 0.4f};

}  // namespace umber::content
