/*
 * Shows the HUD's action button when the trigger is entered and hides it on leaving; pressing it
 * boards the helicopter found among this object's parents.
 */
#include "game/vehicles/boarding/player_trigger.h"

#include "game/player/hud/game_ui.h"
#include "game/vehicles/boarding/drive_vehicle.h"
#include "game/vehicles/driving/helicopter.h"
#include "game/vehicles/input/game_control.h"

namespace umber {

void PlayerTrigger::OnTriggerAction(bool enter) {
    if (!GameUI::Instance) return;
    if (enter)
        GameUI::Instance->OnTriggerAction(true, {*this, &PlayerTrigger::board});
    else
        GameUI::Instance->OnTriggerAction(false);
}

void PlayerTrigger::board() {
    if (Type == TriggerType::Heli) {
        // Must be set before OnHelicopter(), which returns at once without an Instance.
        HelicopterController::Instance = object().getInParents<HelicopterController>();
        if (HelicopterController::Instance) GameControl::driveVehicle().OnHelicopter();
    }
    if (GameUI::Instance) GameUI::Instance->OnTriggerAction(false);
}

}  // namespace umber
