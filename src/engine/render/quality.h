#pragma once

namespace umber {

enum class AntiAliasing { None, EdgeSmoothing, Multisampling };

/// What one quality level pays for.
struct Quality {
    int shadowMapSize;  ///< Texels along each side of a shadow cascade.
    float shadowReach;  ///< Multiplies a camera's `shadowRange`.
    bool softShadows;   ///< Four samples at each pixel instead of one.
    float detailReach;  ///< Multiplies the distances at which things lose detail or vanish.
    AntiAliasing antiAliasing;
};

namespace quality {

inline constexpr int kLevelCount = 4;

int level();
/// From 0, the cheapest, to 3; other values are clamped. Takes effect with the next picture.
void setLevel(int level);
const Quality& current();

}  // namespace quality
}  // namespace umber
