#pragma once

#include "engine/scene/object.h"

// The lane traffic of the ring road round the city.
namespace umber::content {

/// The ring road's lanes, the cars that fill them to `quota`, and the manager that runs them round `player`.
Object& addRingTraffic(Object& player, int quota);

}  // namespace umber::content
