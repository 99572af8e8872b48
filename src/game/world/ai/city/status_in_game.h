#pragma once

#include "engine/scene/component.h"

namespace umber {

/// The hit points of a city person, robot or vehicle. The first time they run low, the police hear of it.
class StatusInGame : public Component {
public:
    float hp = 100;
    bool isonceCall = false;  ///< The police have heard of this life.
    bool isPoliceman = false;
    bool playerKilled = false;  ///< The last `OnDamage` came from the player.

    void OnDamage(float damage, bool isPlayer) {
        playerKilled = isPlayer;
        hp -= damage;
    }
    /// Whole again for a new life out of the pool: the next time it runs low is a new crime.
    void Renew(float hitPoints) {
        hp = hitPoints;
        isonceCall = false;
    }

    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

private:
    void onStart() override;
    void onFrame() override;

    bool countsAsCrime() const;
};

}  // namespace umber
