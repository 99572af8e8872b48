#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace umber {

/// An sRGB colour with straight alpha; channels are 0..1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above; alpha stays.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

inline Color lerp(Color x, Color y, float t) {
    return {lerp(x.r, y.r, t), lerp(x.g, y.g, t), lerp(x.b, y.b, t), lerp(x.a, y.a, t)};
}

/// A colour as it is stored in pictures and vertices.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Rgba8() = default;
    constexpr Rgba8(Color color) : r(pack(color.r)), g(pack(color.g)), b(pack(color.b)), a(pack(color.a)) {}
    constexpr Color color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    friend constexpr bool operator==(Rgba8, Rgba8) = default;

private:
    static constexpr std::uint8_t pack(float channel) { return std::uint8_t(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }
};

}  // namespace umber
