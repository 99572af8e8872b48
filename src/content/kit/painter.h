#pragma once

#include <functional>

#include "content/kit/outline.h"
#include "engine/render/font.h"
#include "engine/render/image.h"

namespace umber::content {

/// Paints smooth-edged shapes on an image, or on a part of one, in units of your choosing with y pointing up.
/// Colours are blended by their alpha, and nothing is painted outside the painter's area.
///
///     Painter door = Painter(image).part({{0, 0}, {64, 128}}, {1, 2});  // 1 m by 2 m
///     door.fill(palette::kWood).circle({0.85f, 1}, 0.04f, palette::kGold);
class Painter {
public:
    using Shader = std::function<Color(Vec2 point)>;

    /// Over the whole image, in pixels.
    explicit Painter(Image& image);
    /// A painter for `area` of this one, which it sees as running from zero to `size`.
    Painter part(Rect area, Vec2 size = {1, 1}) const;
    /// A copy that paints windows for `Material::windows`: its shapes set the alpha beneath them to `1 - glow`.
    Painter glazing(float glow = 1) const;

    Vec2 size() const { return size_; }
    Rect area() const { return {{0, 0}, size_}; }

    Painter& fill(Color color) { return rect(area(), color); }
    Painter& rect(Rect shape, Color color);
    Painter& roundedRect(Rect shape, float radius, Color color);
    /// A border that lies inside `shape`.
    Painter& frame(Rect shape, float thickness, Color color);
    Painter& circle(Vec2 center, float radius, Color color);
    Painter& ring(Vec2 center, float radius, float thickness, Color color);
    /// With round ends.
    Painter& line(Vec2 from, Vec2 to, float thickness, Color color);
    Painter& polygon(const Outline& shape, Color color);
    Painter& gradient(Rect shape, Color bottom, Color top);
    /// Fades from `color` at the centre to nothing at `radius`.
    Painter& glow(Vec2 center, float radius, Color color);
    /// Blends in whatever `shader` answers for the middle of each pixel.
    Painter& shade(Rect shape, const Shader& shader);
    /// One line in the display face, centred in `box` with its capitals as large as will fit.
    Painter& text(std::string_view words, Rect box, Color color);
    /// By its name in the icon font, such as "star".
    Painter& icon(std::string_view name, Vec2 center, float size, Color color);
    /// Lightens and darkens what is there by up to `strength`, in blotches about `featureSize` across.
    Painter& grain(float featureSize, float strength, std::uint32_t seed = 0);

private:
    /// `colorAt` is asked about every pixel that touches `bounds`; `coverageAt` says how much of it the shape fills.
    template <class Coverage, class ColorAt>
    Painter& paint(Rect bounds, Coverage coverageAt, ColorAt colorAt);
    /// `distanceAt` is negative inside the shape.
    template <class Distance>
    Painter& paintShape(Rect bounds, Color color, Distance distanceAt);
    template <class Visit>
    void forEachPixel(Rect bounds, Visit visit);
    void paintGlyph(const Glyph& glyph, Vec2 pen, float em, Color color);
    float coverageOf(Rect shape, Vec2 point) const;

    Image* image_;
    Vec2 size_;
    Vec2 origin_;       ///< In pixels.
    Vec2 scale_{1, 1};  ///< Pixels to a unit.
    Rect clip_;         ///< In pixels.
    std::optional<float> windowAlpha_;
};

}  // namespace umber::content
