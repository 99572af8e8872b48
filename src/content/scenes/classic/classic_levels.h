#pragma once

#include "engine/scene/object.h"

namespace umber::content {

/// Four cars round part of the ring road, with checkpoints, a countdown and a finish.
void addCityRace(Object& world);

}  // namespace umber::content
