#pragma once

#include "engine/math/geometry.h"

namespace umber {
class Object;
}

namespace umber::content {

/// A room that the story walks into: built far above the sea, off the map, and hidden until a door shows it.
struct Interior {
    Object& root;
    Vec3 origin;  ///< The middle of its floor.
};

Interior addHouseInterior(Vec3 origin);
/// Three stations across the back wall: a curl bench at x = -4, a press at 0 and a treadmill at 4.
Interior addGymInterior(Vec3 origin);
Interior addClubInterior(Vec3 origin);

}  // namespace umber::content
