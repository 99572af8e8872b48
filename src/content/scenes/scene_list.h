#pragma once

#include <array>

namespace umber::content {

/// By map id.
inline constexpr std::array kMapScenes{"City", "Island", "Docks"};

/// Makes every scene of the game known to the running engine. Build index 0 is the one to begin with.
void defineScenes();

}  // namespace umber::content
