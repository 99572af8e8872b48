#pragma once

#include "content/models/animals/animal.h"
#include "engine/animation/animator_graph.h"

namespace umber::content::clips {

enum class Pace { Idle, Walk, Run };

Clip animal(Animal animal, Pace pace);
/// Metres per second at which the feet of that clip do not slide.
float animalSpeed(Animal animal, Pace pace);
/// The three paces blended by a parameter in metres per second.
Motion animalPaces(Animal animal, AnimationName speed);
/// The riding bird's paces: standing with its wings folded, stalking with them half open, and skimming the ground
/// with full beats and its legs tucked up.
Clip bird(Pace pace);

}  // namespace umber::content::clips
