#include "engine/render/quality.h"

#include <algorithm>
#include <array>

namespace umber::quality {
namespace {

constexpr std::array<Quality, kLevelCount> kLevels{{
    {.shadowMapSize = 1536, .shadowReach = 1.0f, .softShadows = false, .detailReach = 1.0f, .samples = 1},
    {.shadowMapSize = 2048, .shadowReach = 1.2f, .softShadows = true, .detailReach = 1.3f, .samples = 1},
    {.shadowMapSize = 2048, .shadowReach = 1.3f, .softShadows = true, .detailReach = 1.7f, .samples = 4},
    {.shadowMapSize = 4096, .shadowReach = 1.8f, .softShadows = true, .detailReach = 2.5f, .samples = 4},
}};

int currentLevel = 0;

}  // namespace

int level() {
    return currentLevel;
}
void setLevel(int level) {
    currentLevel = std::clamp(level, 0, kLevelCount - 1);
}
const Quality& current() {
    return kLevels[currentLevel];
}

}  // namespace umber::quality
