#pragma once

namespace umber::playtest {

/// Loads "Yard", a small scene that puts every module of the engine to work without any of the game.
void loadYard();

}  // namespace umber::playtest
