#pragma once

#include "content/maps/map.h"

namespace umber::content {

MapData generateCity(MapExtent extent = MapExtent::Whole);

/// Fences, gates and roadblocks round `CityLayout::quarter`, in world space. Show it with `addProp` and the map's
/// material.
Prop quarantineFence();

}  // namespace umber::content
