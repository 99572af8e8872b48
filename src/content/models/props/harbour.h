#pragma once

#include "content/models/props/prop.h"

namespace umber::content::props {

/// Stands on four legs, 11 m apart along X and 19.5 m along Z. Its boom reaches out toward +Z.
Prop gantryCrane(Color paint);
/// 100 m long and laden. Its origin is on the waterline.
Prop cargoShip(Color hull, std::uint32_t seed);
/// Its origin is on the waterline.
Prop sailingBoat(Color paint);
/// A hall along X to walk through: open at both ends, and in the middle of its -Z side.
Prop transitShed(Vec2 plan);
/// 3 m high, along X.
Prop yardWall(float length);

}  // namespace umber::content::props
