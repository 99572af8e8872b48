/*
 * Packs a set of layers into one 32-bit word, bit n for layer n, so that a union or a membership
 * test is a plain bit operation.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace umber {

inline constexpr int kLayerCount = 32;

/// A set of object layers, empty by default.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask all() { return {~0u}; }
    static constexpr LayerMask of(std::initializer_list<int> layers) {
        LayerMask mask;
        // Layers must lie in 0 to 31, the range of the shift; layers 0 and 3 give 0b1001.
        for (const int layer : layers) mask.bits |= 1u << layer;
        return mask;
    }
    static constexpr LayerMask except(std::initializer_list<int> layers) { return {~of(layers).bits}; }

    constexpr bool contains(int layer) const { return bits >> layer & 1; }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return {a.bits & b.bits}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace umber
