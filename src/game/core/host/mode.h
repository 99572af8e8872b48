#pragma once

#include "engine/scene/component.h"
#include "game/core/state/combat_records.h"

namespace umber {

/// The rules of a match. The host talks to the running mode only through these operations.
class Mode : public Component {
public:
    int Count1 = 0;  ///< The main counter, usually of the enemies alive.
    int Count2 = 0;
    float Time = 0;           ///< Seconds that the match lasts.
    Ref<Object> petPoint;     ///< Where the dog starts.
    bool istTraffic = false;  ///< The city's traffic runs in this mode.

    /// A mode calls this first, and then hands control to the player.
    virtual void OnStart();
    virtual Ref<Object> getPlayerStart() { return object(); }
    virtual void OnDeath(Team) { --Count1; }
    /// The record is empty when the player has never been killed by a hit.
    virtual void OnPlayerDeath(const Bramoli::Damage&) {}
    virtual void NextLevel() {}
    /// Where that team's bots should head; none sends them after the player.
    virtual Ref<Object> TargetPoint(Team) { return nullptr; }
    virtual void OnPlayerSpawn() {}
};

}  // namespace umber
