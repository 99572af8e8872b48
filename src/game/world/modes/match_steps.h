#pragma once

#include "game/core/state/combat_records.h"

/// Steps that the modes have in common.
namespace umber::match {

/// Empties the scoreboard and forgets the player's kills.
void clearScoreboard();
/// Stands the player at `start`, with the camera behind him, and gives him control.
void placePlayer(const Object& start);
/// Keeps the city's people and traffic away.
void emptyStreets();
/// Hides the dead player and follows his killer, unless he is watching already.
void startSpectating(const Bramoli::Damage& damage);

}  // namespace umber::match
