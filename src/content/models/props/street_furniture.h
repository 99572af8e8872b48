#pragma once

#include "content/models/props/prop.h"

/// What stands on pavements. Whatever has a front faces +Z, which is meant to be the road.
namespace umber::content::props {

/// Its arm reaches 2 m over the road.
Prop streetLamp();
Prop parkLamp();
Prop bench();
Prop litterBin();
Prop hydrant();
Prop postBox();
Prop busShelter();
Prop planter(Color bloom);
/// A round table with two chairs under a parasol.
Prop cafeTable(Color cloth);
Prop parasol(Color cloth);
Prop sunLounger(Color cloth);
Prop marketStall(Color cloth);
Prop dumpster(Color paint);
Prop fountain();
/// Posts and two rails along X.
Prop railing(float length, Color paint);

/// A dark signal head on a post, facing +Z. The three lamps are left out, for the traffic to switch.
Prop trafficSignal();
/// The centres of a signal's red, yellow and green lamps.
inline constexpr Vec3 kSignalLamps[] = {{0, 3.95f, 0.2f}, {0, 3.6f, 0.2f}, {0, 3.25f, 0.2f}};
inline constexpr float kSignalLampRadius = 0.14f;

/// A striped canopy that hangs from `top`, the middle of its edge on a wall, and reaches toward +Z.
void addAwning(MeshBuilder& b, Vec3 top, float width, float reach, Color stripe);

}  // namespace umber::content::props
