#pragma once

#include "engine/scene/component.h"
#include "game/vehicles/vehicle_kinds.h"

namespace umber {

/// A place at which the HUD's action button boards a vehicle.
class PlayerTrigger : public Component {
public:
    TriggerType Type = TriggerType::None;

    void OnTriggerAction(bool enter);

private:
    void board();
};

}  // namespace umber
