#include "game_state.h"

namespace umber::playtest {

using nlohmann::json;

json controlState() {
    return "None";
}

json modeState() {
    return nullptr;
}

json playerState() {
    return nullptr;
}

}  // namespace umber::playtest
