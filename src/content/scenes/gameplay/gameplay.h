#pragma once

#include "content/maps/map.h"
#include "content/screens/hud/hud.h"

namespace umber {
class GameController;
class Mode;
}  // namespace umber

namespace umber::content {

/// What a gameplay scene is built for.
enum class Match { Missions, Royale, Deathmatch, Hub, Zombies, Arena };

struct MatchSetup {
    Match match;
    GameMode gameMode;
    MapId map;
    Pose start;  ///< Where the player stands until the mode moves him.
};

/// By the menu's mode number.
MatchSetup matchSetup(int modeNumber);

/// What the builders of a gameplay scene share. Nothing in it has woken yet.
struct Gameplay : MatchSetup {
    GameController& host;
    Object& player;  ///< The root, which is also `host.MainPlayer`.
    Object& camera;  ///< The object that `host.tPSCamera` names.
    Hud hud;

    /// Makes `mode` the one that runs. If it has no `petPoint`, the dog starts beside `start`.
    void run(Mode& mode) const;
};

/// The host, the player, the camera and the HUD, with no rules of any mode.
Gameplay buildGameplayCore(const MatchSetup& setup);
/// The scene "Gameplay", for the mode chosen in the menu. Its map is already loaded.
void buildGameplay();

}  // namespace umber::content
