#pragma once

#include <array>
#include <vector>

#include "engine/math/geometry.h"

namespace umber::content {

/// The corners of a flat shape that does not cross itself, in either direction.
using Outline = std::vector<Vec2>;

/// Ready-made outlines are centred on the origin and run anticlockwise.
namespace outline {

/// Has a level edge at the bottom, and at the top too when `sides` is even.
Outline ellipse(Vec2 radii, int sides);
/// Each corner has `cornerSteps` edges: 0 leaves it square and 1 cuts it off.
Outline roundedRect(Vec2 size, float radius, int cornerSteps = 1);
/// Completes a symmetric shape from its right half, listed from bottom to top.
Outline mirrored(const Outline& rightHalf);
/// Moves every edge inward by `distance`, or outward when it is negative.
Outline inset(const Outline& shape, float distance);

Rect bounds(const Outline& shape);
float distanceToSegment(Vec2 point, Vec2 from, Vec2 to);
/// Positive for an anticlockwise outline.
float signedArea(const Outline& shape);
/// Corner indices of triangles that cover the shape, concave or not, and run in its direction.
std::vector<std::array<int, 3>> triangulate(const Outline& shape);

}  // namespace outline
}  // namespace umber::content
