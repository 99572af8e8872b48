/*
 * Shows the level picked by the stored mission number, puts the player at its start and gives him
 * control. OnDeath takes one from Count1, and the death that brings it to zero has the task
 * reported as done three seconds later. NextLevel reads the stored number afresh but does not
 * change it.
 */
#include "game/world/modes/level_manager.h"

#include "engine/storage/prefs.h"
#include "game/core/host/game_controller.h"
#include "game/player/hud/game_ui.h"
#include "game/world/missions/mission_events.h"
#include "game/world/modes/match_steps.h"

namespace umber {

void LevelHandle::onEnable() {
    if (StartPoint) StartPoint->show();
}

int LevelManager::currentMission() {
    return prefs::getInt("SelectedMission", 0);
}

Ref<LevelHandle> LevelManager::storedLevel() const {
    if (levels.empty()) return nullptr;
    const int count = int(levels.size());
    // Wraps any number into the list, negative ones too: with 5 levels, mission 7 gives 2 and
    // mission -1 gives (-1 + 5) % 5 = 4.
    return levels.at(((currentMission() % count) + count) % count);
}

void LevelManager::OnStart() {
    Instance = this;
    Mode::OnStart();
    currentLevel = storedLevel();
    if (currentLevel) currentLevel->object().show();
    GameController& host = *GameController::Instance;
    if (host.AIControl) host.AIControl->show();
    if (Ref<Object> start = getPlayerStart()) host.MainPlayer->setPose(start->pose());
    host.MyControl(MainControls::Player, host.MainPlayer);
}

Ref<Object> LevelManager::getPlayerStart() {
    return currentLevel && currentLevel->playerPosition ? currentLevel->playerPosition : object();
}

void LevelManager::OnDeath(Team) {
    // Only the step from 1 to 0 starts the call, so deaths beyond the count, which take it below
    // zero, do not start another.
    if (Count1-- == 1) callLater("DelayTask", 3, &LevelManager::DelayTask);
}

void LevelManager::OnPlayerDeath(const Bramoli::Damage&) {
    GameUI::Instance->GameOverFunction();
}

void LevelManager::NextLevel() {
    if (currentLevel) currentLevel->object().hide();
    currentLevel = storedLevel();
    if (currentLevel) currentLevel->object().show();
}

void LevelManager::DelayTask() {
    DelegatesHandler::OnTaskDid();
}

}  // namespace umber
