/*
 * Turns shapes, text and icons into blended pixels of an image. Nearly all drawing takes one path:
 * a public method describes its shape as coverage or as a signed distance, paintShape turns
 * distance into coverage, paint blends the colour, and forEachPixel walks the clipped pixels. Only
 * grain skips the blending and changes pixels directly. The copies made by part and glazing write
 * to the same image, which must outlive them all.
 */
#include "content/kit/painter.h"

#include "content/kit/noise.h"
#include "engine/render/text_layout.h"

namespace umber::content {
namespace {

// Works on colours whose channels are not multiplied by alpha. Half-opaque paint on a half-opaque
// pixel gives alpha 0.5 + 0.5 * 0.5 = 0.75, and the new colour weighs 0.5 / 0.75, or two thirds.
// On an empty pixel it weighs 1, so the hidden colour beneath does not bleed in. The test avoids
// dividing zero by zero.
Color over(Color top, float opacity, Color under) {
    const float alpha = opacity + under.a * (1 - opacity);
    return lerp(under, top, alpha > 0 ? opacity / alpha : 1).withAlpha(alpha);
}

float distanceToOutline(Vec2 point, const Outline& shape) {
    float nearest = kInfinity;
    bool inside = false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 a = shape[i], b = shape[(i + 1) % shape.size()];
        nearest = std::min(nearest, outline::distanceToSegment(point, a, b));
        // Each edge crossed to the right of the point flips the answer. Level edges never pass the
        // first test, so the division is never by zero, and a corner that the outline passes
        // through counts once.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

/// Ems from the glyph's outline, negative inside it, at a point given as 0..1 across its picture.
float distanceToGlyph(const GlyphPicture& picture, Vec2 across) {
    constexpr int kSide = GlyphPicture::kPageSize;
    // The upper limit stops 1.001 texels short so that the neighbour at + 1 is still the glyph's
    // own. For texels 10 to 19 it is 18.999, which reads 18 and 19.
    const Vec2 first = picture.uv.min * float(kSide), last = picture.uv.max * float(kSide) - 1.001f;
    const Vec2 texel = glm::clamp(first + across * picture.uv.size() * float(kSide) - 0.5f, first, last);
    const Vec2 blend = glm::fract(texel);
    const auto at = [&](int x, int y) { return float(picture.field[std::size_t(y) * kSide + x]); };
    const auto row = [&](int y) { return lerp(at(int(texel.x), y), at(int(texel.x) + 1, y), blend.x); };
    const float field = lerp(row(int(texel.y)), row(int(texel.y) + 1), blend.y) / 255;
    return (0.5f - field) * 2 * GlyphPicture::kSpread / GlyphPicture::kTexelsPerEm;
}

Rect squareAround(Vec2 center, float radius) {
    return {center - radius, center + radius};
}

}  // namespace

Painter::Painter(Image& image) : image_(&image), size_(image.size()), clip_{{0, 0}, size_} {}

Painter Painter::part(Rect area, Vec2 size) const {
    Painter inner = *this;
    inner.size_ = size;
    inner.origin_ = origin_ + area.min * scale_;
    inner.scale_ = scale_ * area.size() / size;
    // Cut by the outer clip, so a part cannot paint beyond its parent. Rounding to whole pixels
    // lets two parts that share an edge meet without a gap or an overlap.
    inner.clip_ = {glm::max(clip_.min, glm::round(inner.origin_)),
                   glm::min(clip_.max, glm::round(origin_ + area.max * scale_))};
    return inner;
}

Painter Painter::glazing(float glow) const {
    Painter glazier = *this;
    glazier.windowAlpha_ = 1 - glow;
    return glazier;
}

template <class Visit>
void Painter::forEachPixel(Rect bounds, Visit visit) {
    const IVec2 first(glm::clamp(glm::floor(origin_ + bounds.min * scale_), clip_.min, glm::max(clip_.min, clip_.max)));
    // A part outside its parent has a clip whose min lies beyond its max. The limits are put in
    // order for the clamp, and the loops then find nothing to visit.
    const IVec2 end(glm::clamp(glm::ceil(origin_ + bounds.max * scale_), Vec2(), glm::max(Vec2(), clip_.max)));
    const Vec2 unitsPerPixel = 1.f / scale_;
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x) visit(image_->at(x, y), (Vec2(x, y) + 0.5f - origin_) * unitsPerPixel);
}

template <class Coverage, class ColorAt>
Painter& Painter::paint(Rect bounds, Coverage coverageAt, ColorAt colorAt) {
    forEachPixel(bounds, [&](Rgba8& pixel, Vec2 point) {
        const float coverage = coverageAt(point);
        if (coverage <= 0) return;
        const Color color = colorAt(point);
        const float opacity = color.a * coverage;
        // Asks whether an alpha was set, not whether it is above zero: a glow of 1 sets it to 0.
        // Glass replaces the alpha beneath, while ordinary paint raises it toward 1, so paint laid
        // over a window afterwards closes it.
        if (windowAlpha_)
            pixel = lerp(pixel.color(), color.withAlpha(*windowAlpha_), opacity);
        else
            pixel = opacity >= 1 ? color : over(color, opacity, pixel.color());
    });
    return *this;
}

template <class Distance>
Painter& Painter::paintShape(Rect bounds, Color color, Distance distanceAt) {
    const float sharpness = (scale_.x + scale_.y) / 2;
    // Coverage falls from 1 to 0 across one pixel centred on the outline. The bounds grow by a
    // pixel because the outer half of that soft edge lies beyond the shape.
    return paint(
        bounds.grown(1 / sharpness), [&](Vec2 point) { return clamp01(0.5f - distanceAt(point) * sharpness); },
        [&](Vec2) { return color; });
}

// Measures how much of a one-pixel square lies within the shape. An edge 0.2 pixels right of the
// middle gives 0.2 + 0.5 = 0.7 across. Each axis is clamped before multiplying, or two negative
// overlaps would make a positive one.
float Painter::coverageOf(Rect shape, Vec2 point) const {
    const Vec2 overlap = glm::min((shape.max - point) * scale_, 0.5f) + glm::min((point - shape.min) * scale_, 0.5f);
    return clamp01(overlap.x) * clamp01(overlap.y);
}

Painter& Painter::rect(Rect shape, Color color) {
    return paint(
        shape, [&](Vec2 point) { return coverageOf(shape, point); }, [&](Vec2) { return color; });
}

Painter& Painter::roundedRect(Rect shape, float radius, Color color) {
    return paintShape(shape, color, [&](Vec2 point) {
        const Vec2 beyond = glm::abs(point - shape.center()) - shape.size() / 2.f + radius;
        return length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
    });
}

Painter& Painter::frame(Rect shape, float thickness, Color color) {
    const Rect hole = shape.grown(-thickness);
    return paint(
        shape, [&](Vec2 point) { return coverageOf(shape, point) - coverageOf(hole, point); },
        [&](Vec2) { return color; });
}

Painter& Painter::circle(Vec2 center, float radius, Color color) {
    return paintShape(squareAround(center, radius), color,
                      [&](Vec2 point) { return distance(point, center) - radius; });
}

Painter& Painter::ring(Vec2 center, float radius, float thickness, Color color) {
    return paintShape(squareAround(center, radius + thickness / 2), color,
                      [&](Vec2 point) { return std::abs(distance(point, center) - radius) - thickness / 2; });
}

Painter& Painter::line(Vec2 from, Vec2 to, float thickness, Color color) {
    return paintShape(Rect{glm::min(from, to), glm::max(from, to)}.grown(thickness / 2), color,
                      [&](Vec2 point) { return outline::distanceToSegment(point, from, to) - thickness / 2; });
}

Painter& Painter::polygon(const Outline& shape, Color color) {
    return paintShape(outline::bounds(shape), color, [&](Vec2 point) { return distanceToOutline(point, shape); });
}

Painter& Painter::gradient(Rect shape, Color bottom, Color top) {
    return paint(
        shape, [&](Vec2 point) { return coverageOf(shape, point); },
        [&](Vec2 point) { return lerp(bottom, top, inverseLerp(shape.min.y, shape.max.y, point.y)); });
}

Painter& Painter::glow(Vec2 center, float radius, Color color) {
    return paint(
        squareAround(center, radius), [&](Vec2 point) { return 1 - smoothStep(0, radius, distance(point, center)); },
        [&](Vec2) { return color; });
}

Painter& Painter::shade(Rect shape, const Shader& shader) {
    // The shader goes by reference because paint takes its functions by value and would copy it.
    return paint(
        shape, [&](Vec2 point) { return coverageOf(shape, point); }, std::cref(shader));
}

Painter& Painter::text(std::string_view words, Rect box, Color color) {
    constexpr float kTracking = 0.04f;
    std::vector<const Glyph*> glyphs;
    // Starts one gap short, since the loop adds a gap after each glyph, even the last. Three
    // glyphs of 0.6 come to 1.8 + 0.08 = 1.88 ems.
    float width = -kTracking;
    while (!words.empty()) {
        glyphs.push_back(&fonts::glyph(Font::Display, takeCharacter(words)));
        width += glyphs.back()->advance + kTracking;
    }
    const float capHeight = fonts::capHeight(Font::Display);
    const float em = std::min(box.size().y / capHeight, box.size().x / width);
    Vec2 pen = box.center() - Vec2(width, capHeight) * em / 2.f;
    for (const Glyph* glyph : glyphs) {
        paintGlyph(*glyph, pen, em, color);
        pen.x += (glyph->advance + kTracking) * em;
    }
    return *this;
}

Painter& Painter::icon(std::string_view name, Vec2 center, float size, Color color) {
    const Glyph* glyph = fonts::icon(name);
    if (!glyph) throw std::invalid_argument("the icon font has no \"" + std::string(name) + '"');
    paintGlyph(*glyph, center - fonts::picture(*glyph).bounds.center() * size, size, color);
    return *this;
}

void Painter::paintGlyph(const Glyph& glyph, Vec2 pen, float em, Color color) {
    const GlyphPicture& picture = fonts::picture(glyph);
    if (!picture.page) return;
    const Rect bounds{pen + picture.bounds.min * em, pen + picture.bounds.max * em};
    paintShape(bounds, color,
               [&](Vec2 point) { return distanceToGlyph(picture, (point - bounds.min) / bounds.size()) * em; });
}

Painter& Painter::grain(float featureSize, float strength, std::uint32_t seed) {
    forEachPixel(area(), [&](Rgba8& pixel, Vec2 point) {
        pixel = pixel.color().shaded(1 + (noise::smooth(point / featureSize, seed) * 2 - 1) * strength);
    });
    return *this;
}

}  // namespace umber::content
