#pragma once

#include "engine/math/math.h"

namespace umber {

/// The leafy head of a tree, as an upright ellipsoid. The leaves have no collider, for shots, ropes and gliders
/// pass through them, but the camera should not stand inside them and fill the screen with leaves.
struct Crown {
    Vec3 center;
    float across = 1;  ///< Metres from the middle to the side.
    float tall = 1;    ///< Metres from the middle to the top.
};

}  // namespace umber
