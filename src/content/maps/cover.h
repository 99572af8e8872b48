#pragma once

#include <vector>

#include "engine/math/geometry.h"

namespace umber::content {

class MapBuilder;

enum class CoverKind { Barrier, Sandbags, Crates, Barrels, Sacks, Hay, Wall, Boulder, Container };

/// Something to duck behind. It is long across the way that it faces.
struct CoverPiece {
    CoverKind kind;
    Vec3 position;
    float yaw = 0;  ///< Degrees.
};

/// A spot on either side of each piece, facing it. These are the navigation area "Cover".
std::vector<Pose> coverPointsOf(const std::vector<CoverPiece>& pieces);
void addCover(MapBuilder& map, const std::vector<CoverPiece>& pieces);

}  // namespace umber::content
