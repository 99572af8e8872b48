#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/maps/cover.h"

namespace umber::content {

struct DocksBase {
    Vec3 center;
    std::vector<Pose> spawns;  ///< The leader's, then twenty, facing the enemy and screened from the middle.
};

struct DocksRoute {
    std::string_view name;
    std::vector<Vec3> waypoints;  ///< From the west base to the east.
};

/// A level yard at height 0 whose two halves mirror each other, with the water to the south.
struct DocksLayout {
    Rect playArea;
    DocksBase west, east;  ///< Blue and red.
    std::array<DocksRoute, 3> routes;
    std::vector<CoverPiece> cover;
    std::vector<Pose> coverPoints;
    Rect warehouse;
    Vec3 deck;  ///< The middle of the raised platform between the ramps.
};

const DocksLayout& docksLayout();

}  // namespace umber::content
