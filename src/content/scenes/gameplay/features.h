#pragma once

#include "content/scenes/gameplay/gameplay.h"

// What buildGameplay adds to a match, one builder for each feature.
namespace umber::content {

/// The player's health, and the effects of his packs and pick-ups.
void addPlayerHealth(const Gameplay& scene);
void addPet(const Gameplay& scene);
void addPickUps(const Gameplay& scene);
/// The player's way into vehicles, and the vehicles that stand about the map for him.
void addVehicles(const Gameplay& scene);

}  // namespace umber::content
