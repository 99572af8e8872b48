/*
 * Draws all its numbers from one 64-bit state that each call to next advances, so the order of
 * calls decides every result.
 */
#include "engine/math/random.h"

namespace umber {

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint32_t Random::next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return std::uint32_t((z ^ z >> 31) >> 32);
}

int Random::intBelow(int low, int high) {
    if (high <= low) return low;
    // Widening first keeps a range from negative to positive from overflowing.
    const auto span = std::uint64_t(std::int64_t(high) - low);
    // The high half of the product scales the draw: half of the 32-bit range gives half the span.
    return int(low + std::int64_t(next() * span >> 32));
}

Vec2 Random::insideUnitCircle() {
    const float angle = range(0, 2 * kPi);
    // The square root spreads points evenly by area instead of crowding the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(value());
}

Vec3 Random::insideUnitSphere() {
    const Vec3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Vec3 Random::onUnitSphere() {
    // Equal bands of height cover equal areas of a sphere.
    const float height = range(-1, 1);
    const float angle = range(0, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Random& rng() {
    static Random generator;
    return generator;
}

}  // namespace umber
