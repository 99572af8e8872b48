#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/math/math.h"

namespace umber {

/// A small seedable generator that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint32_t next();
    /// From 0 up to but not including 1.
    float value() { return (next() >> 8) * 0x1p-24f; }
    float range(float low, float high) { return low + (high - low) * value(); }
    /// The upper bound is never drawn; an empty range gives `low`.
    int intBelow(int low, int high);
    /// The upper bound can be drawn.
    int intThrough(int low, int high) { return intBelow(low, high + 1); }
    bool chance(float probability) { return value() < probability; }
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();

    template <class Range>
    decltype(auto) pick(Range& items) {
        if (std::empty(items)) throw std::out_of_range("nothing to pick from");
        return std::begin(items)[intBelow(0, int(std::size(items)))];
    }

private:
    std::uint64_t state_;
};

/// The generator of the run, for the main thread. Generated content uses a Random of its own with a fixed seed.
Random& rng();

}  // namespace umber
