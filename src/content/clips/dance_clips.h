#pragma once

#include "engine/animation/animation_clip.h"

namespace umber::content::clips {

inline constexpr int kDanceCount = 4;

/// A loop at 120 beats a minute: disco, the hip swing, the squat kick and hands in the air.
Clip dance(int number);

}  // namespace umber::content::clips
