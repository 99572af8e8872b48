/*
 * Declares the call that builds the Docks map, whole by default.
 */
#pragma once

#include "content/maps/map.h"

namespace umber::content {

MapData generateDocks(MapExtent extent = MapExtent::Whole);

}  // namespace umber::content
