#pragma once

#include "game/core/host/mode.h"

namespace umber {

/// Side against side until the clock runs out. `Count1` is the score of the player's side and `Count2` the enemy's.
class TeamMatch : public Mode {
public:
    Ref<Object> playerTransform;  ///< Its children from the second on are the allies' spawn points.
    Ref<Object> enemyTransform;   ///< Its children are the enemies' spawn points.
    Ref<Object> enemyPool;        ///< Hidden; its first twenty children are the enemies.
    Ref<Object> playerPool;       ///< Likewise, the allies.

    void OnStart() override;
    void OnDeath(Team team) override;
    void OnPlayerDeath(const Bramoli::Damage& damage) override;
    /// The other side's base.
    Ref<Object> TargetPoint(Team team) override;

    void ShowAI();
    /// Brings back the bots that have lain their time.
    void ShowDeathAI();
    void OnEnd();
};

class DeathMatch : public TeamMatch {
public:
    void OnStart() override;
    Ref<Object> getPlayerStart() override { return playerTransform->child(0); }
};

class ShootingArena : public TeamMatch {
public:
    Ref<Object> getPlayerStart() override { return playerTransform; }
};

}  // namespace umber
