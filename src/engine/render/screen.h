#pragma once

#include "engine/math/math.h"

namespace umber::screen {

/// Pixels. 1280x720 until the window, or a tool that draws without one, says otherwise.
IVec2 size();
void setSize(IVec2 size);

}  // namespace umber::screen
