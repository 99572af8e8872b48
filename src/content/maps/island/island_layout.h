#pragma once

#include <string_view>
#include <vector>

#include "content/maps/cover.h"

namespace umber::content {

/// The island's measures, in metres. The sea is at height 0.
namespace island {
inline constexpr float kReach = 400;     ///< From the centre to the edge of the terrain.
inline constexpr float kCell = 6.25f;    ///< Between the points of the terrain's grid.
inline constexpr float kSeaBed = -0.9f;  ///< Shallow enough to wade and for a boat's wheels, except in the cove.
inline constexpr float kLowland = 1.6f;  ///< The height of the resort and the airstrip.
inline constexpr float kTrackWidth = 5;

/// The height of the ground at (X, Z), exactly as it is drawn and walked on.
float groundHeight(Vec2 point);
inline Vec3 onGround(Vec2 point) {
    return {point.x, groundHeight(point), point.y};
}
/// Roughly how far the point is from the sea; negative in the water.
float distanceInland(Vec2 point);
}  // namespace island

enum class VillageKind { Town, Farm, Camp, Depot, Ruins, Hamlet };

/// A level, round clearing with buildings about a square.
struct Village {
    std::string_view name;
    VillageKind kind;
    Vec3 center;
    float radius;
    std::vector<Pose> plots;  ///< Each has a building up to 12 m across, which faces the square.
};

struct Resort {
    Rect area;  ///< Level ground.
    Pose playerStart;
    std::vector<Vec3> roadLoop;  ///< The centre line of a closed road, anticlockwise.
    float roadWidth = 9;
    Vec3 helipad;
    Rect lawn;  ///< Left bare, inside the loop.
    Rect jetty;
    float jettyHeight = 0.9f;
    Vec3 lagoon;  ///< Its centre, on the water.
    float lagoonRadius = 0;
    Pose boatStart;  ///< Beside the jetty, on the bed.
    Bounds cove;     ///< Water too deep to stand in, off the beach.
};

struct IslandLayout {
    Rect playArea;
    std::vector<Village> villages;          ///< The town in the middle comes first.
    std::vector<std::vector<Vec2>> tracks;  ///< Centre lines.
    std::vector<CoverPiece> cover;
    std::vector<Pose> coverPoints;
    std::vector<Vec3> lootSpots;      ///< Each has 2 m of clear ground round it. Nearest the middle first.
    std::vector<Vec3> landingPoints;  ///< Open to the sky, and all within 170 m of the middle. Nearest first.
    Rect runway;                      ///< It runs along Z.
    Resort resort;

    /// Metres to the middle of the nearest track.
    float distanceToTrack(Vec2 point) const;
};

/// Worked out once, in about a millisecond, without generating the map.
const IslandLayout& islandLayout();

}  // namespace umber::content
