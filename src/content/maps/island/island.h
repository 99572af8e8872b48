/*
 * Declares the function that builds the island map, whole by default.
 */
#pragma once

#include "content/maps/map.h"

namespace umber::content {

MapData generateIsland(MapExtent extent = MapExtent::Whole);

}  // namespace umber::content
