#pragma once

#include "engine/scene/component.h"

namespace umber {

/// Turns to face its target every frame.
class LookAt : public Component {
public:
    Ref<Object> target;

private:
    void onLateFrame() override;
};

}  // namespace umber
