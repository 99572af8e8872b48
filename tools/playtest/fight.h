#pragma once

namespace umber::playtest {

class Session;

/// Plays for that long through the touch controls: closes on the nearest enemy, aims, fires and reloads. It stops
/// early once nothing is left on screen to fight with, such as at an end screen.
void fight(Session& session, double seconds);

}  // namespace umber::playtest
