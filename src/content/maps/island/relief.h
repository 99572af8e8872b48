#pragma once

#include "content/maps/island/island_layout.h"

/// The places that give the island its shape.
namespace umber::content::island {

struct VillageSite {
    std::string_view name;
    VillageKind kind;
    Vec3 center;
    float radius;
};

inline constexpr VillageSite kVillageSites[] = {
    {"Market Cross", VillageKind::Town, {0, 7, 0}, 54},    {"Mill Farm", VillageKind::Farm, {-122, 9, -30}, 36},
    {"Ridge Camp", VillageKind::Camp, {92, 12, 84}, 32},   {"Fuel Depot", VillageKind::Depot, {92, 5, -78}, 34},
    {"Old Abbey", VillageKind::Ruins, {-48, 13, 112}, 30}, {"Gull Bay", VillageKind::Hamlet, {-172, 4, -165}, 34},
    {"North End", VillageKind::Hamlet, {22, 5, 218}, 34},
};

inline constexpr Rect kAirfield{{178, -85}, {250, 125}};
inline constexpr Rect kResortGrounds{{-70, -258}, {72, -144}};
inline constexpr Vec2 kLagoon{150, -212};
inline constexpr float kLagoonRadius = 56;
inline constexpr Vec2 kCove{20, -322};
inline constexpr float kCoveRadius = 20;
inline constexpr float kCoveBed = -2.8f;
inline constexpr Vec2 kSummit{-165, 125};

/// The height of a point of the terrain's grid, counted from its south-west corner.
float gridHeight(IVec2 index);

}  // namespace umber::content::island
