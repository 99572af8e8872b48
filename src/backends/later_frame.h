#pragma once

#include "engine/scene/component.h"

namespace umber {

/// Services never answer inside the call that asked. This answers in the next frame, also while the game is paused.
void inLaterFrame(Component& service, std::function<void()> answer);

}  // namespace umber
