#pragma once

#include "engine/scene/callback.h"

namespace umber {

/// Plays a rewarded video and congratulates in the HUD's message box. Either of its buttons calls `collect`.
void collectAfterVideo(Callback<> collect);

}  // namespace umber
