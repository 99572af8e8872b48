#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace umber {

/// Tells the scene's wiring what comes into and goes out of its object's triggers, so that a place can start
/// something without a component of its own. Whatever was inside leaves when the trigger is switched off or hidden,
/// though the physics would send no exit then.
class TriggerEvents : public Component {
public:
    std::string tag;  ///< Only colliders whose object has it count; empty lets everything count.
    Event<> entered, exited;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onDisable() override;
    bool counts(const Collider& other) const;

    int inside_ = 0;
};

}  // namespace umber
