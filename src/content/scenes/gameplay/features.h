#pragma once

#include "content/scenes/gameplay/gameplay.h"

// What buildGameplay adds to a match, one builder for each feature.
namespace umber::content {

/// The player's health, and the effects of his packs and pick-ups.
void addPlayerHealth(const Gameplay& scene);
void addPet(const Gameplay& scene);
void addPickUps(const Gameplay& scene);
/// The pool and target finder that launchers share, the camera's shaker, and in the hub a test range.
void addWeapons(const Gameplay& scene);

}  // namespace umber::content
