#pragma once

#include "engine/scene/template.h"

namespace umber {

/// Stands a mark on a surface, turned at random about its normal.
Quat hitMarkRotation(Vec3 normal);
/// Takes a mark from the pools and sticks it to what was struck.
void spawnHitMark(const Template& mark, Vec3 point, Vec3 normal, Object& struck);

}  // namespace umber
