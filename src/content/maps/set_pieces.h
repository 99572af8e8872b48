#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/math.h"

namespace umber {
class Object;
}

namespace umber::content {

/// The few props of a map that move, light up or react, each its own object with the component that does it.
void addSetPieces(Object& mapRoot, std::string_view mapName);
/// Where the city's lock-up garage stands; it opens toward its +Z.
Pose cityGarage();
/// A disc with an icon on it, 1.4 m across, that always turns to the camera.
Object& addRoundSign(Object& parent, Vec3 at, std::string_view icon, Color color);

}  // namespace umber::content
