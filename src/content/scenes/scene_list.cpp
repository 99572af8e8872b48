#include "content/scenes/scene_list.h"

#include "engine/scene/scenes.h"

namespace umber::content {

void defineScenes() {
    scenes::define({"Boot", 0, [] {}});
}

}  // namespace umber::content
