#pragma once

#include "content/maps/map.h"

namespace umber::content {

/// The map's ground and distant scenery as seen from above. It is painted when somebody first looks at it, or when
/// asked for ahead, which `placeMap` does.
MiniMap drawMiniMap(const MapData& map, Rect area);

}  // namespace umber::content
