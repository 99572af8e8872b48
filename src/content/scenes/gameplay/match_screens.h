#pragma once

#include "content/screens/hud/hud.h"

namespace umber {
class GameEnd;
class LevelEnd;
class PlaneEntryController;
class SkyDivingController;
class SpectateUI;
}  // namespace umber

// The HUD's parts that only the fighting modes have.
namespace umber::content {

/// The panel that follows the player's killer, in the `Spectate` set.
SpectateUI& addSpectatePanel(const Hud& hud);
/// The end of a battle royale, in the `GameEnd` set.
GameEnd& addRoyaleEnd(const Hud& hud);
/// The eject and jump buttons of the aeroplane.
void addPlaneButtons(const Hud& hud, PlaneEntryController& plane);
/// The choice of a way down, which the dive shows when it halts.
void addDiveChoice(const Hud& hud, SkyDivingController& dive);
/// The counters' labels and the scoreboard of a match between two sides. Always up, with its panels hidden; without
/// `counters` it is all hidden, and its labels with it.
template <class Screen>
Screen& addTeamEndScreen(const Hud& hud, std::string name, bool counters = true);
/// The panel between two zombie waves, hidden.
LevelEnd& addWaveEnd(const Hud& hud);

}  // namespace umber::content
