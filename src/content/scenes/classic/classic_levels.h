#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace umber::content {

struct Gameplay;

/// Points `spacing` metres apart along the longest straight of the ring road, from its start.
std::vector<Vec3> ringStraight(int count, float spacing);
/// Facing along the path at point `i`.
Quat alongPath(const std::vector<Vec3>& path, std::size_t i);

/// Bottles to shoot off a stand beside a man who must be spared, and a ball to throw through a ring.
void addTargetYard(const Gameplay& scene);
/// A car and a trail of coins down the ring road, in two sections, against the clock.
void addCoinRun(const Gameplay& scene);

/// A gun to pick up, a target that keeps its marks, and a room whose walls can be walked on.
void addProvingGround(const Gameplay& scene);

/// The keyboard yard: a big ramp, rings, balls, a pond and a car that flies.
void addStuntPark(Object& world);

/// Four cars round part of the ring road, with checkpoints, a countdown and a finish.
void addCityRace(Object& world);

}  // namespace umber::content
