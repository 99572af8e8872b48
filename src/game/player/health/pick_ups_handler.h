#pragma once

#include "engine/scene/component.h"

namespace umber {

/// Shows short-lived effects on the player.
class PickUpsHandler : public Component {
public:
    Ref<Object> healthPickUpEffect, oilPickUpEffect, companionPickUpEffect, shieldObject;

    void HealthPickedUpEffectTrigger() { showFor(2, *healthPickUpEffect); }
    void OilPickUpEffectTrigger() { showFor(2, *oilPickUpEffect); }
    void RocketPickUpEffectTrigger() { showFor(2, *companionPickUpEffect); }
    void GenerateShield() { showFor(5, *shieldObject); }

private:
    void showFor(float duration, Object& effect);
    Routine DisableObject(float delay, Ref<Object> effect);
};

/// A trigger that sets off one of the effects of whoever enters it.
class EffectVolume : public Component {
public:
    using Effect = void (PickUpsHandler::*)();

    explicit EffectVolume(Effect effect) : effect_(effect) {}

    void onTriggerEnter(Collider& other) override;

private:
    Effect effect_;
};

}  // namespace umber
