#pragma once

#include <nlohmann/json.hpp>

#include "engine/math/math.h"

/// The parts of the dump that come from the game's own components.
namespace umber::playtest {

inline nlohmann::json toJson(Vec3 v) {
    return {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

nlohmann::json controlState();
nlohmann::json modeState();
nlohmann::json playerState();

}  // namespace umber::playtest
