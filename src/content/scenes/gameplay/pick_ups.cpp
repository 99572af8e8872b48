#include "content/scenes/gameplay/features.h"

namespace umber::content {

void addPickUps(const Gameplay&) {}

}  // namespace umber::content
