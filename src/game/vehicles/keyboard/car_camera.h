#pragma once

#include "engine/scene/layer_mask.h"
#include "engine/scene/component.h"

namespace umber {

/// A chase camera that hangs behind a car along the way it moves, and draws in and widens as it speeds up.
class CarCamera2 : public Component {
public:
    Ref<Object> target;
    float height = 1;
    float positionDamping = 3;
    float velocityDamping = 3;
    float distance = 4;
    LayerMask ignoreLayers;
    LayerMask raycastLayers;
    Vec3 prevVelocity, currentVelocity;

private:
    void onStart() override;
    void onStep() override;
    void onLateFrame() override;
};

}  // namespace umber
