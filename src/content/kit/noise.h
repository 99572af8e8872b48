#pragma once

#include <cstdint>

#include "engine/math/math.h"

/// Repeatable noise: the same arguments always give the same value, on any thread.
namespace umber::content::noise {

/// An unrelated value in 0..1 for every cell.
float hash(int x, int y, std::uint32_t seed = 0);
/// Rolling values in 0..1 whose features are about one unit across.
float smooth(Vec2 point, std::uint32_t seed = 0);
/// Smooth noise in 0..1 with finer and fainter layers on top.
float fractal(Vec2 point, int octaves, std::uint32_t seed = 0);

}  // namespace umber::content::noise
