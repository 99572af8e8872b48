#pragma once

#include "engine/scene/component.h"

namespace umber {

/// The hit points of a city person, robot or vehicle. The first time they run low, the police hear of it.
class StatusInGame : public Component {
public:
    float hp = 100;
    bool isonceCall = false;  ///< The police have heard; recycling does not clear it.
    bool isPoliceman = false;
    bool playerKilled = false;  ///< The last `OnDamage` came from the player.

    void OnDamage(float damage, bool isPlayer) {
        playerKilled = isPlayer;
        hp -= damage;
    }

    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

private:
    void onStart() override;
    void onFrame() override;

    bool countsAsCrime() const;
};

}  // namespace umber
