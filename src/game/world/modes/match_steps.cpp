/*
 * Works on the shared GameController, StatsManager, GameUI and camera instances, which must exist
 * before a mode calls in here.
 */
#include "game/world/modes/match_steps.h"

#include "game/core/host/game_controller.h"
#include "game/core/profile/stats_manager.h"
#include "game/player/camera/player_camera.h"
#include "game/player/hud/game_ui.h"
#include "game/vehicles/traffic/ai_contoller.h"
#include "game/world/modes/spectate_ui.h"

namespace umber::match {

void clearScoreboard() {
    GameController::Instance->Info_AI.clear();
    GameController::Instance->infoIndex = 0;
    StatsManager::Instance->playerInfo->Kill = 0;
}

void placePlayer(const Object& start) {
    GameController& host = *GameController::Instance;
    host.MainPlayer->setPose(start.pose());
    host.tPSCamera->setPose(start.pose());
    // The camera keeps an angle of its own, so it is given the start's yaw along with the pose.
    PlayerCamera::Instance->x = start.eulerAngles().y;
    host.MyControl(MainControls::Player, host.MainPlayer);
}

void emptyStreets() {
    if (auto* population = GameController::Instance->AIControl->get<AIContoller>())
        population->maxHumans = population->maxVehicles = 0;
}

void startSpectating(const Bramoli::Damage& damage) {
    // The flag is set before anything else, so a further call while it stands neither shows the
    // death again nor hides the player again.
    if (std::exchange(GameController::Instance->IsSpectate, true)) return;
    GameUI::Instance->spectateUI->ShowHisDeath(damage);
    GameController::Instance->MainPlayer->hide();
}

}  // namespace umber::match
