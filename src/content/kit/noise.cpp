/*
 * Makes noise from a hash of whole-numbered cells: smooth blends the hashes at the four corners
 * round a point, and fractal averages layers of smooth.
 */
#include "content/kit/noise.h"

namespace umber::content::noise {

float hash(int x, int y, std::uint32_t seed) {
    // Without the + 1, cell (0, 0) with seed 0 would begin at 0 and stay 0 through every step
    // below.
    std::uint32_t bits = std::uint32_t(x) * 0x9e3779b1u + std::uint32_t(y) * 0x85ebca77u + (seed + 1) * 0xc2b2ae3du;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    return ((bits ^ bits >> 15) >> 8) * 0x1p-24f;
}

float smooth(Vec2 point, std::uint32_t seed) {
    const Vec2 corner = glm::floor(point);
    const Vec2 inside = point - corner;
    // Level at both ends, so no crease shows between cells; 0.25 becomes 0.15625.
    const Vec2 blend = inside * inside * (3.f - 2.f * inside);
    const IVec2 cell(corner);
    const auto row = [&](int y) { return lerp(hash(cell.x, y, seed), hash(cell.x + 1, y, seed), blend.x); };
    return lerp(row(cell.y), row(cell.y + 1), blend.y);
}

float fractal(Vec2 point, int octaves, std::uint32_t seed) {
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave, weight *= 0.5f, point *= 2.03f) {
        sum += smooth(point, seed + octave * 101) * weight;
        total += weight;
    }
    // Three octaves weigh 1, 0.5 and 0.25, and dividing by 1.75 brings the sum back to 0..1. At
    // least one octave is needed.
    return sum / total;
}

}  // namespace umber::content::noise
