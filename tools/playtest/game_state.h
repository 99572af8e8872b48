#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/math/math.h"

/// The parts of the dump, and the commands, that need the game's own components.
namespace umber::playtest {

inline nlohmann::json toJson(Vec3 v) {
    return {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

nlohmann::json controlState();
nlohmann::json modeState();
nlohmann::json playerState();
/// How many street cars, passers-by and ring-road cars are out, and how many of each within 60 metres of the player;
/// and how many passers-by stand still on their way.
nlohmann::json streetState();

/// Puts the player, or the vehicle that he is in, at the active object of that name, or `ahead` metres before it
/// (behind it, when negative) and turned to face it.
void goTo(const std::string& name, std::optional<float> ahead = {});
/// Turns the camera to the active object of that name.
void face(const std::string& name);
/// Destroys all but the first `kept` children of the active object of that name, as a benchmark does to compare a
/// crowd with a smaller one.
void thin(const std::string& name, int kept);

}  // namespace umber::playtest

namespace umber::playtest {

/// What is wrong with the world as it stands: a transform that is not a number, or a player with no ground under him.
/// Empty when all is well.
std::string worldFault();

}  // namespace umber::playtest
