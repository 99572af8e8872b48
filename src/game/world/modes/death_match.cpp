/*
 * Runs a match between two sides of bots, with the player on one of them, until the clock calls
 * OnEnd. Starting wipes the scoreboard, places the player and lines up both pools at their bases.
 * From then on OnDeath drives the match: a death scores for the other side, brings hidden bots
 * back and redraws the counters.
 */
#include "game/world/modes/death_match.h"

#include "engine/math/random.h"
#include "game/core/host/game_controller.h"
#include "game/player/hud/game_ui.h"
#include "game/services/ads_manager.h"
#include "game/world/modes/end_screens.h"
#include "game/world/modes/match_steps.h"

namespace umber {
namespace {

constexpr int kSideSize = 20;

std::span<Object* const> botsOf(const Object& pool) {
    return pool.children().first(std::min(pool.childCount(), kSideSize));
}

// Bots take the points in turn and wrap round: with 6 points and firstPoint 0, the seventh bot
// shares point 0 with the first. The base needs at least one child for the remainder to be
// defined.
void lineUp(Object& pool, const Object& base, int firstPoint) {
    int point = firstPoint;
    for (Object* bot : botsOf(pool)) bot->setPose(base.child(point++ % base.childCount()).pose());
    pool.show();
}

void bringBack(const Object& pool, const Object& base, int firstPoint) {
    for (Object* bot : botsOf(pool)) {
        // Bots still active keep their place; one whose body is still showing waits for a later
        // death to bring it back.
        if (bot->isActive()) continue;
        bot->setPose(base.child(rng().intBelow(firstPoint, base.childCount())).pose());
        bot->show();
    }
}

}  // namespace

void TeamMatch::OnStart() {
    Mode::OnStart();
    match::clearScoreboard();
    DeathMatchUI::Instance->ShowKill(Count2, Count1);
    match::placePlayer(*getPlayerStart());
    match::emptyStreets();
    ShowAI();
    GameUI::Instance->OnTime(Time, {*this, &TeamMatch::OnEnd});
}

void TeamMatch::ShowAI() {
    lineUp(*enemyPool, *enemyTransform, 0);
    lineUp(*playerPool, *playerTransform, 1);
}

void TeamMatch::ShowDeathAI() {
    bringBack(*enemyPool, *enemyTransform, 0);
    bringBack(*playerPool, *playerTransform, 1);
}

void TeamMatch::OnDeath(Team team) {
    if (team == Team::AI) ++Count1;
    if (team == Team::Player) ++Count2;
    ShowDeathAI();
    DeathMatchUI::Instance->ShowKill(Count2, Count1);
}

void TeamMatch::OnPlayerDeath(const Bramoli::Damage& damage) {
    match::startSpectating(damage);
}

Ref<Object> TeamMatch::TargetPoint(Team team) {
    return (team == Team::Player ? enemyTransform : playerTransform)->child(0);
}

void TeamMatch::OnEnd() {
    DeathMatchUI::Instance->OnMatchEnd();
    AdsManager::Instance->CustomEvent("Completed", 0);
}

void DeathMatch::OnStart() {
    GameController::Instance->startWeapon = 0;
    TeamMatch::OnStart();
}

}  // namespace umber
