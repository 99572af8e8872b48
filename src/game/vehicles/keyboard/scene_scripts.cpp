#include "game/vehicles/keyboard/scene_scripts.h"

namespace umber {

void LookAt::onLateFrame() {
    if (target) object().lookAt(target->position());
}

}  // namespace umber
