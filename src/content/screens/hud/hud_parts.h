#pragma once

#include "content/screens/hud/hud.h"
#include "content/theme/theme.h"
#include "game/player/hud/game_ui.h"

// The builders that make up the HUD, and what they share.
namespace umber::content {

void addMaps(const Hud& hud);
void addVitals(const Hud& hud);
void addMatchReadOuts(const Hud& hud);
void addCrosshair(const Hud& hud);
void addHitArrows(const Hud& hud, Object& camera);
void addFeed(const Hud& hud);
void addFootControls(const Hud& hud);
/// The button that shows the weapon in hand. It adds the menu that the button opens to the HUD itself.
ui::Builder weaponButton(const Hud& hud);
void addVehicleGauges(const Hud& hud);
/// Pedals, steering and the rest for each vehicle, and the button that gets in.
void addVehicleControls(const Hud& hud);
void addTutorial(const Hud& hud);
ui::Builder helpPanel(ui::Builder gotIt);
void addStorePanels(const Hud& hud);
void addEndPanels(const Hud& hud);
void addPausePanels(const Hud& hud);

/// The row of what can be done only in certain places, which the foot controls make and the vehicle controls join.
inline constexpr std::string_view kPromptRow = "Prompts";

/// Has a click send the button's own name to GameUI::btnClick.
inline ui::Builder sendsName(const Hud& hud, ui::Builder button) {
    return button.onClick(hud.ui, &GameUI::btnClick, button.object().name());
}

/// Makes a widget swell and shrink for as long as it is shown.
ui::Builder pulsing(ui::Builder widget, float scale = 1.12f);

}  // namespace umber::content
