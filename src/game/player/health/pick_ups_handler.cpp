/*
 * Shows an effect object for a few seconds, and lets a trigger volume start one through a stored
 * member function pointer.
 */
#include "game/player/health/pick_ups_handler.h"

#include "engine/physics/collider.h"

namespace umber {

void PickUpsHandler::showFor(float duration, Object& effect) {
    effect.show();
    startRoutine(DisableObject(duration, effect));
}

Routine PickUpsHandler::DisableObject(float delay, Ref<Object> effect) {
    co_await seconds(delay);
    // It may have been destroyed during the wait.
    if (effect) effect->hide();
}

void EffectVolume::onTriggerEnter(Collider& other) {
    if (auto* handler = other.get<PickUpsHandler>()) (handler->*effect_)();
}

}  // namespace umber
