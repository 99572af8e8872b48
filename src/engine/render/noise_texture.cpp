/*
 * Paints one square picture of repeating noise. The ripple heights go into a table first, because
 * each pixel's slope is taken from its neighbours' heights.
 */
#include "engine/render/noise_texture.h"

#include <glm/gtc/noise.hpp>

namespace umber {
namespace {

constexpr int kSide = 256;

float tilingNoise(Vec2 at, float cells) {
    // The period equals the number of cells across the picture, so opposite edges meet. A
    // fractional `cells` would leave a seam.
    return glm::perlin(at * cells, Vec2(cells));
}

float ripples(Vec2 at) {
    return 0.6f * tilingNoise(at, 6) + 0.35f * tilingNoise(at + 0.37f, 13);
}

/// Broad banks with rounded billows along their edges.
float clouds(Vec2 at) {
    const float billows = 0.2f * std::abs(tilingNoise(at, 14)) + 0.1f * std::abs(tilingNoise(at, 31));
    return 0.4f + 0.3f * tilingNoise(at + 0.2f, 3) + 0.36f * tilingNoise(at, 7) + billows;
}

Image paintNoise() {
    std::vector<float> heights;
    for (int i = 0; i < kSide * kSide; ++i) heights.push_back(ripples(Vec2(i % kSide, i / kSide) / float(kSide)));
    // Adding `kSide` before the remainder wraps -1 to 255; in C++ `-1 % 256` is -1, which would
    // index before the row.
    const auto height = [&](int x, int y) { return heights[(y + kSide) % kSide * kSide + (x + kSide) % kSide]; };

    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Positive where the height falls towards larger x or y; level water is stored as 0.5.
            const Vec2 slope = Vec2(height(x - 1, y) - height(x + 1, y), height(x, y - 1) - height(x, y + 1)) * 4.f;
            const float cloud = clouds(Vec2(x, y) / float(kSide));
            image.at(x, y) = Color{0.5f + slope.x, 0.5f + slope.y, cloud, 0.5f + 0.7f * height(x, y)};
        }
    }
    return image;
}

}  // namespace

TexturePtr makeNoiseTexture() {
    return makeLazyTexture(IVec2(kSide), paintNoise);
}

}  // namespace umber
