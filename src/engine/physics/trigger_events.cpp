/*
 * Counts the matching colliders inside and fires an event for each that enters or leaves.
 */
#include "engine/physics/trigger_events.h"

#include <algorithm>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace umber {

bool TriggerEvents::counts(const Collider& other) const {
    return tag.empty() || other.object().hasTag(tag);
}

void TriggerEvents::onTriggerEnter(Collider& other) {
    if (!counts(other)) return;
    ++inside_;
    entered();
}

void TriggerEvents::onTriggerExit(Collider& other) {
    if (!counts(other)) return;
    inside_ = std::max(0, inside_ - 1);
    exited();
}

void TriggerEvents::onDisable() {
    // Fires once however many were inside; the count is cleared first, so a second call stays
    // silent.
    if (std::exchange(inside_, 0) > 0) exited();
}

}  // namespace umber
