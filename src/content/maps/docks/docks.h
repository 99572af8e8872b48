#pragma once

#include "content/maps/map.h"

namespace umber::content {

MapData generateDocks();

}  // namespace umber::content
