/*
 * Sets up a match and serves as the meeting point for its parts. Waking picks the mode and the
 * player's character and clears global state left by the last match; starting then runs the mode
 * and brings up the map, the pet and the weapon. Deaths are passed on to the mode, while the
 * scoreboard in Info_AI is filled, sorted and ranked here. Sorting decides the ranks, so
 * GetRankBuyKill reflects the order at the time of the call.
 */
#include "game/core/host/game_controller.h"

#include "engine/log/log.h"
#include "game/core/host/mode.h"
#include "game/core/profile/data.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/player/camera/player_camera.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/hud/game_ui.h"
#include "game/player/hud/map_view.h"
#include "game/services/ads_manager.h"
#include "game/vehicles/traffic/create_ai.h"

namespace umber {
namespace {

using G = GlobalConstant;

/// Only a running match clears these, so they would stay set after one that was left in the middle of an action.
void clearUnfinishedActions() {
    G::isguide = G::isReloading = G::isCameraShake = G::isShiledActive = G::isFlying = G::onThaWall = false;
    G::isSkyDiving = G::isParachute = G::isAttack = false;
    StatsManager::Instance->playerInfo->IsDied = false;
}

// Neither of these is a stable sort, and the order that they leave among equal kills decides the ranks shown.
void sortLiving(std::vector<InfoPtr>& list) {
    // Equal entries can change places: A with 2 kills, B with 2 and C with 5 become C, B, A,
    // because A is swapped with C.
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j)
            if (list[i]->Kill < list[j]->Kill) std::swap(list[i], list[j]);
}

void sortDead(std::vector<InfoPtr>& list) {
    // Both loops cover the whole list, and the result is most kills first: 3, 1 turns into 1, 3 in
    // the first outer pass and back into 3, 1 in the second.
    for (InfoPtr& first : list)
        for (InfoPtr& second : list)
            if (first->Kill > second->Kill) std::swap(first, second);
}

}  // namespace

void GameController::onWake() {
    if (!Instance) Instance = this;
    // The mode number wraps, so with five modes 7 picks entry 2. An empty list escapes the
    // division by zero but makes at() throw.
    currentMode = modes.at(std::size_t(G::Mode) % std::max<std::size_t>(modes.size(), 1));
    const int character = Data::Instance().GetSelectedCharacter();
    log::debug("Selected Charater index :: {}", character);
    // A negative index turns into a huge unsigned number, so it falls back to the first character
    // just as one past the end does.
    MainPlayer = playerObj = player.at(std::size_t(character) < player.size() ? character : 0);

    G::isWorngWay = G::isGameSuccess = false;
    G::totalBulletSM = G::totalKill = G::targetKill = 0;
    G::totalTime = 0;
    clearUnfinishedActions();
    questPoints->show();
}

void GameController::onStart() {
    StatsManager::Instance->menuStart = 0;
    G::isTagChanged = G::isStealPoliceCar = false;
    G::currentKilledEnemy = G::policeCarKillCount = 0;
    // Cleared before the mode starts, because the mode hands control to the player in OnStart and
    // the HUD set there must stay.
    GameUI::Instance->MyControlUI(MainControls::None);
    currentMode->OnStart();
    SoundManger::instance->GamePlay();
    miniMap->object().show();
    miniMap->target = MainPlayer;
    MainPet->setPosition(currentMode->petPoint->position());
    MainPet->show();
    AdsManager::Instance->DesignEvent("Gameplay");
    callLater("OnStartWeapon", 2, &GameController::OnStartWeapon);
}

void GameController::MyControl(MainControls control, Ref<Object> target) {
    currentControl = control;
    PlayerCamera::Instance->SetTarget(control, target);
    GameUI::Instance->MyControlUI(currentControl);
}

Ref<Object> GameController::TargetPoint(Team team) const {
    // A mode without a goal for this team returns none, and its bots then head for the player.
    const Ref<Object> point = currentMode->TargetPoint(team);
    return point ? point : MainPlayer;
}

bool GameController::IsTraffic() const {
    // Also false while no mode has been picked.
    return currentMode && currentMode->istTraffic;
}

void GameController::OnDeath(Team team) {
    currentMode->OnDeath(team);
}

void GameController::OnPlayerDeath(const Bramoli::Damage& hit) {
    // The kill feed marks the one it tells of as dead, but a death with nobody to blame is told of by nobody, and
    // his entry would stand among the living on the end screen.
    StatsManager::Instance->playerInfo->IsDied = true;
    // The mode hears of the player's death twice, first as a plain team death. The base OnDeath
    // lowers Count1 for any team, so a mode that counts only enemies has to override it.
    currentMode->OnDeath(Team::Player);
    currentMode->OnPlayerDeath(hit);
}

void GameController::OnGameEnd(bool win) {
    IsGameWin = win;
    hasEnded = true;
    IsSpectate = false;
    GameUI::Instance->MyControlUI(MainControls::GameEnd);
}

InfoPtr GameController::Info() {
    // With two entries and both handed out, a third is made and index 2 returns it. The modulo
    // keeps the index within the board.
    if (infoIndex >= std::ssize(Info_AI)) Info_AI.push_back(StatsManager::Instance->getRandomInfo());
    return Info_AI[infoIndex++ % Info_AI.size()];
}

void GameController::SetInfo(InfoPtr entry) {
    Info_AI.push_back(std::move(entry));
    // Adding D to A, B, C gives D, B, C, A.
    std::swap(Info_AI.front(), Info_AI.back());
}

void GameController::SortListByKill() {
    std::vector<InfoPtr> living, dead;
    // In a deathmatch everybody goes into the second list, so being dead has no effect on the
    // order. Entries are moved out, and Info_AI must not be read until it is refilled below.
    for (InfoPtr& entry : Info_AI)
        (entry->IsDied || gameMode == GameMode::DeathMatch ? dead : living).push_back(std::move(entry));
    sortLiving(living);
    sortDead(dead);
    Info_AI = std::move(living);
    Info_AI.insert(Info_AI.end(), dead.begin(), dead.end());
}

int GameController::GetRankBuyKill(std::string_view name) const {
    const int count = int(Info_AI.size());
    int rank = 1;
    // The search does not stop at a match, so of two entries with the same name the lower one
    // gives the rank.
    for (int i = 0; i < count; ++i)
        if (Info_AI[i]->name == name) rank = i + 1;
    // On an empty board the result is 0.
    return std::min(rank, count);
}

void GameController::CreatePoliceMan() {
    // Without a spawner on the camera object the request is dropped.
    if (auto* spawner = tPSCamera->get<CreateAI>()) spawner->CreatePoliceMan();
}

void GameController::CreatePoliceCar() {
    if (auto* spawner = tPSCamera->get<CreateAI>()) spawner->CreatePoliceCar();
}

void GameController::SwitchInventory(int index, bool melee) {
    MainPlayer->require<ThirdPersonUserControl>().SwitchInventory(index, melee);
}

void GameController::OnStartWeapon() {
    MainPlayer->require<ThirdPersonUserControl>().startingHands(0, startWeapon < 0);
}

void GameController::ResetPlayerPos() {
    // Closes the gate until ResetTimer opens it again, so repeated requests in between do not lift
    // the player further.
    if (std::exchange(timecheck, false)) playerObj->moveBy({0, 5, 0.5f});
    callLater("ResetTimer", 2, &GameController::ResetTimer);
}

void GameController::ResetTimer() {
    timecheck = true;
    cancelCalls();
}

}  // namespace umber
