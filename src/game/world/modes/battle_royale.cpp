/*
 * Runs a last-one-standing match in which bots drop from an aeroplane or are placed on spawn
 * points. Bots enter through drop or ShowAI, which share the spawnEnemies counter, and ejectPoint
 * decides which of the two is at work. The player's jump sets the count of those alive, and from
 * then on OnDeath lowers it until the match is decided.
 */
#include "game/world/modes/battle_royale.h"

#include "engine/math/random.h"
#include "game/core/host/game_controller.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/state/global_constant.h"
#include "game/player/camera/player_camera.h"
#include "game/player/gadgets/sky_diving_controller.h"
#include "game/player/hud/game_ui.h"
#include "game/services/ads_manager.h"
#include "game/world/ai/soldier/ai.h"
#include "game/world/modes/match_steps.h"

namespace umber {

void BattleRoyale::OnStart() {
    Mode::OnStart();
    for (const Ref<AI>& bot : Enemies) bot->wasReset.subscribe(*this, &BattleRoyale::ShowAI);
    PlaneEntryController::instance->OnStartAeroPlane();
    opener->show();
}

Ref<Object> BattleRoyale::getPlayerStart() {
    const auto starts = playerTransform->children();
    return rng().pick(starts);
}

void BattleRoyale::DropAI(Ref<Object> from) {
    ejectPoint = from;
    startRoutine(drop());
}

// One inactive bot is sent out per second, from wherever ejectPoint then is. While that ref is
// set, ShowAI returns at once, so no bot appears on the ground meanwhile; clearing it before the
// last call lets ShowAI fill the places left.
Routine BattleRoyale::drop() {
    // The aeroplane is hidden soon after the jump, but flies on.
    for (std::size_t i = 0; i < Enemies.size(); ++i) {
        AI& bot = *Enemies[i];
        if (bot.object().isActiveInScene()) continue;
        bot.object().setPosition(ejectPoint->position());
        bot.OnSet(nextSpawnPoint());
        enter(bot);
        co_await seconds(1);
    }
    ejectPoint = nullptr;
    ShowAI();
}

void BattleRoyale::ShowAI() {
    if (ejectPoint) return;
    for (const Ref<AI>& bot : Enemies) {
        if (spawnEnemies >= maxEnemies() || !bot || bot->object().isActiveInScene()) continue;
        bot->object().setPosition(nextSpawnPoint());
        enter(*bot);
    }
}

// Depends on spawnEnemies, so it must be read before enter raises the count. With 10 places,
// counts 0 to 9 give children 0 to 9, and 10 wraps round to 0.
Vec3 BattleRoyale::nextSpawnPoint() const {
    return enemyTransform->child(spawnEnemies % maxEnemies()).position();
}

void BattleRoyale::enter(AI& bot) {
    bot.object().setParent(&object());
    bot.object().show();
    ++spawnEnemies;
}

void BattleRoyale::OnPlayerSpawn() {
    GameController& host = *GameController::Instance;
    match::clearScoreboard();
    jumped_ = true;
    // The bots plus the player, less the deaths before the jump: with 20 bots and 2 early deaths,
    // 19 are left.
    Count1 = maxEnemies() + 1 - earlyDeaths_;
    Count2 = 0;
    host.AIControl->show();
    ShowAI();
    PlayerCamera::Instance->SetTarget(MainControls::SkyDive, host.MainPlayer);
    SkyDivingController::instance->OnStartDiving();
    opener->hide();
}

void BattleRoyale::OnPlayerLand() {
    shrinkZone->show();
    playerLanded();
}

void BattleRoyale::ActivePlayerControl() {
    if (GameController::Instance->hasEnded) return;
    GameUI::Instance->ShowKill(Count2, Count1);
    GameUI::Instance->MyControlUI(MainControls::Player);
    PlayerCamera::Instance->OnSetFar(300);
    GameController::Instance->SwitchInventory(GlobalConstant::CurrrentGun, false);
}

// Deaths before the jump are only tallied, for OnPlayerSpawn to subtract. After it, Count1 falling
// from 2 to 1 decides the match: won if the one who died was not on the player's team and the
// player is not spectating, lost otherwise.
void BattleRoyale::OnDeath(Team team) {
    if (!jumped_) {
        ++earlyDeaths_;
        return ShowAI();
    }
    if (GameController::Instance->hasEnded) return;
    --Count1;
    Count2 = StatsManager::Instance->playerInfo->Kill;
    GameUI::Instance->ShowKill(Count2, Count1);
    if (Count1 > 1)
        ShowAI();
    else
        decide(team != Team::Player && !GameController::Instance->IsSpectate);
}

void BattleRoyale::decide(bool win) {
    GameController::Instance->OnGameEnd(win);
    AdsManager::Instance->CustomEvent(win ? "Win" : "Lose", 0);
}

// Spectating starts only while the match is still undecided.
void BattleRoyale::OnPlayerDeath(const Bramoli::Damage& damage) {
    if (Count1 > 0 && !GameController::Instance->hasEnded) match::startSpectating(damage);
}

}  // namespace umber
