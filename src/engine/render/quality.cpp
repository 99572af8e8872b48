/*
 * Holds one shared level that selects a row from a constant table of settings.
 */
#include "engine/render/quality.h"

#include <algorithm>
#include <array>

namespace umber::quality {
namespace {

// A row's index is its level, and its values follow the field order of Quality.
constexpr std::array<Quality, kLevelCount> kLevels{{
    // shadow map, shadow reach, soft shadows, detail reach, anti-aliasing
    {1536, 1.0f, false, 1.0f, AntiAliasing::None},
    {2048, 1.2f, true, 1.3f, AntiAliasing::EdgeSmoothing},
    {2048, 1.3f, true, 1.7f, AntiAliasing::Multisampling},
    {4096, 1.8f, true, 2.5f, AntiAliasing::Multisampling},
}};

int currentLevel = 0;

}  // namespace

int level() {
    return currentLevel;
}
void setLevel(int level) {
    // current() indexes the table unchecked, so this clamp keeps it in range: 7 becomes 3.
    currentLevel = std::clamp(level, 0, kLevelCount - 1);
}
const Quality& current() {
    return kLevels[currentLevel];
}

}  // namespace umber::quality
