#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace umber {

/// For each pixel of an anti-aliased mask (0..1, row by row), its distance in pixels from the mask's outline:
/// positive inside and negative outside.
std::vector<float> distanceField(std::span<const float> coverage, IVec2 size);

}  // namespace umber
