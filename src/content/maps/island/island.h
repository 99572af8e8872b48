#pragma once

#include "content/maps/map.h"

namespace umber::content {

MapData generateIsland();

}  // namespace umber::content
