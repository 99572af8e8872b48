#pragma once

#include "content/maps/map_builder.h"

/// What lies beyond a map's boundary, so that no view ends in an empty plane.
namespace umber::content {

/// Wooded hills over `land` that rise with the distance from `town`, which is left bare. Their foot is at `level`,
/// and they sink to it again along their southern edge, which is a shore.
void addHinterland(MapBuilder& map, Rect land, Rect town, float level);
/// A rocky island for the sea's horizon.
void addDistantIsle(MapBuilder& map, Vec3 center, float radius, float height);
/// Open sea over `area`.
void addOpenSea(MapBuilder& map, Rect area, float level);
/// Plain buildings that fill `area`, up to `tallest` storeys.
void addSkyline(MapBuilder& map, Rect area, float level, int tallest);

}  // namespace umber::content
