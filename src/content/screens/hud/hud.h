#pragma once

#include "engine/ui/builder.h"
#include "game/core/state/controls.h"

namespace umber {
class CustomUIRef;
class GameUI;
}  // namespace umber

namespace umber::content {

/// The numbers of the touch layout's zones, by which missions put controls away. The gym and the club put away 0 to 6
/// and 8, and the way out gives back only 2 to 6, so every on-foot control sits in those five: the trigger shares the
/// punch's number (the two are never up at once), crouch shares jump's, and the gadgets, the rope's moves and the car
/// share run's, as nothing of them belongs in a room. 0, 1, 7 and 8 are empty, as nothing that hides the rest would
/// hide 7.
namespace zones {
enum Zone { kWeapons = 2, kPunch, kKick, kJump, kRun, kDance = 9, kExerciseExit, kCount };
}

/// The HUD while it is being built, and the places where each feature puts its part of it.
///
/// The screen is shared out like this (canvas units, from the nearest corner or edge):
///  - top left: the mini-map, 280 across, with `status` beside it and the feed below;
///  - top middle: `objective`; top right: `cornerButtons`, with `sideButtons` below them;
///  - bottom left: the stick, which is up on foot, in a skydive and in the helicopter;
///  - bottom middle, 720 wide and 240 high: health, and over it the weapon and the packs or the speedometer;
///  - bottom right, 660 wide and 620 high: the present state's actions; the context button stands left of them.
struct Hud {
    GameUI& ui;
    CustomUIRef& layout;  ///< For `movable`.
    ui::TouchLayout& touch;
    ui::Builder main;       ///< All that is up during play, behind every panel.
    ui::Builder screens;    ///< For end screens, stores and dialogue: over the controls, under pause and the messages.
    ui::Builder top;        ///< Over everything but the message boxes.
    ui::Builder objective;  ///< A column under the clock and the kill counter.
    ui::Builder status;     ///< A column beside the mini-map: wanted level, place in a race.
    ui::Builder cornerButtons;  ///< A row of hudButton()s left of the pause button: stores, achievements.
    ui::Builder sideButtons;    ///< A row under it, up only on foot: gadgets and special moves.

    /// A layer that is up only in that state; every state that the HUD is ever put in has one.
    ui::Builder set(MainControls control) const;
    /// The same for the ways of getting about on foot; these lie inside the player's set.
    ui::Builder set(PlayerControls control) const;
    /// Has the HUD show `part` in those states and hide it in all others.
    ui::Builder showIn(std::initializer_list<MainControls> controls, ui::Builder part) const;
    ui::Builder showIn(std::initializer_list<PlayerControls> controls, ui::Builder part) const;
    /// Files a play button under a zone's number, so that whatever puts that zone away or gives it back does the
    /// same to the button.
    ui::Builder underZone(zones::Zone zone, ui::Builder button) const;
};

/// The whole HUD, as a new root. Its arrows take their bearings from `camera`.
Hud buildHud(Object& camera);
/// A hidden label that floats up and fades each time it is shown.
ui::Builder addPickUpText(const Hud& hud);

}  // namespace umber::content
