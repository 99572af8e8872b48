/*
 * Builds one triangle mesh from rounded boxes, pictures and letters, cut into batches that can
 * each be drawn in one call. The public add calls choose a batch through `use`, lay closed loops
 * of vertices with `addContour`, then index them with `fill` and `join`; letters are plain
 * textured quads. `use` must run before the vertices, because `addVertex` writes the paint it
 * stored. Transform, pixel size and mask apply to whatever is added after they are set.
 */
#include "engine/render/draw_list.h"

#include <array>

namespace umber {
namespace {

constexpr int kMostSegments = 24;      ///< In a quarter circle.
constexpr float kShadowDrop = 0.055f;  ///< Ems.
constexpr float kShadowBlur = 0.07f;   ///< Ems.

/// Points on the first quarter of the unit circle.
std::span<const Vec2> quarterCircle(int segments) {
    // Row n holds the n + 1 points of a quarter cut in n: row 2 is (1, 0), (0.71, 0.71), (0, 1).
    // Row 0 is not filled, so `segments` must be 1 to `kMostSegments`.
    static const auto table = [] {
        std::array<std::array<Vec2, kMostSegments + 1>, kMostSegments + 1> points;
        for (int count = 1; count <= kMostSegments; ++count) {
            for (int i = 0; i <= count; ++i)
                points[count][i] = {std::cos(kPi / 2 * i / count), std::sin(kPi / 2 * i / count)};
        }
        return points;
    }();
    return {table[segments].data(), size_t(segments + 1)};
}

float fittedRadius(const Rect& rect, float radius) {
    return std::min({radius, rect.size().x / 2, rect.size().y / 2});
}
bool isEmpty(const Rect& rect) {
    return rect.size().x <= 0 || rect.size().y <= 0;
}
Rect lowered(const Rect& rect, float drop) {
    return {rect.min - Vec2(0, drop), rect.max - Vec2(0, drop)};
}

}  // namespace

void DrawList::clear() {
    mesh_.clear();
    batches_.clear();
    mask_.reset();
    setPlacement(Mat4(1), 1);
}

void DrawList::setPlacement(const Mat4& transform, float pixel) {
    transform_ = transform;
    pixel_ = pixel;
}

void DrawList::use(Paint paint, const Texture* texture) {
    // A draw call costs a software rasteriser far more than the few pixels of a button, so shapes join whatever is
    // being drawn, and a new call starts only for another texture or mask.
    paint_ = paint;
    Batch* last = batches_.empty() ? nullptr : &batches_.back();
    // Only the last batch is considered, which keeps the order of painting. Shapes without a
    // texture fit anywhere: plain, picture A, plain, then a glyph from B makes two batches, the
    // first taking on A when the picture arrives.
    if (last && last->mask == mask_ && (!texture || !last->texture || last->texture == texture)) {
        if (texture) last->texture = texture;
        return;
    }
    batches_.push_back({texture, mask_, mesh_.triangleCount()});
}

void DrawList::addVertex(Vec2 point, Color color, Vec2 uv, Vec3 normal) {
    MeshLists& lists = mesh_.edit();
    lists.positions.emplace_back(transform_[0] * point.x + transform_[1] * point.y + transform_[3]);
    lists.colors.emplace_back(color);
    lists.uvs.push_back(uv);
    lists.normals.emplace_back(normal.x, normal.y, float(paint_));
}

void DrawList::addQuad(unsigned a, unsigned b, unsigned c, unsigned d) {
    std::vector<std::uint32_t>& indices = mesh_.edit().indices;
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

int DrawList::segmentsFor(float radius) const {
    // The root of the radius in pixels keeps the gap between chord and arc about even at any size:
    // 16 pixels give int(4.8) + 1 = 5 segments. Zero means a square corner.
    return radius <= 0 ? 0 : std::clamp(int(std::sqrt(radius / pixel_) * 1.2f) + 1, 1, kMostSegments);
}

template <class F>
DrawList::Contour DrawList::addContour(const Rect& rect, float radius, float growth, int segments, F paintAt) {
    static constexpr Vec2 kSquareCorner[] = {{0, 0}};
    const unsigned first = mesh_.vertexCount();
    const float reach = segments == 0 ? 0 : std::max(radius + growth, 0.f);
    // Corner centres lie at `core`, and arcs add `reach`: a 100 by 40 box of radius 10 grown by 1
    // has core (40, 10) and reach 11, so its edges land at 51 and 21. Clamped at zero, a contour
    // shrunk past the middle collapses instead of turning inside out.
    const Vec2 core = glm::max(rect.size() / 2.f + growth - reach, 0.f);
    for (Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        for (Vec2 arc : segments == 0 ? kSquareCorner : quarterCircle(segments)) {
            // Swapping x and y runs the arc backwards in the two mirrored corners, so the whole
            // loop goes counterclockwise.
            const Vec2 outward = side.x == side.y ? arc : Vec2(arc.y, arc.x);
            paintAt(rect.center() + side * (core + outward * reach));
        }
    }
    return {first, mesh_.vertexCount() - first};
}

/// Slices across rather than fanning out from a corner: long thin diagonals are slow to rasterise.
void DrawList::fill(Contour contour) {
    // `top` is the first vertex of the top left corner. One side of the quads walks on from it,
    // the other walks back: four square corners give the single quad 1, 2, 3, 0. Adding `count`
    // keeps negative steps from taking the sum below zero.
    const unsigned half = contour.count / 2, top = contour.first + half / 2;
    const auto round = [&](int steps) {
        return contour.first + (top - contour.first + contour.count + steps) % contour.count;
    };
    for (int i = 0; i < int(half) - 1; ++i) addQuad(round(i), round(i + 1), round(-i - 2), round(-i - 1));
}

// Pairs vertices by position, so both contours must be built with the same `segments`. The last
// quad wraps round to the first vertices.
void DrawList::join(Contour inner, Contour outer) {
    for (unsigned i = 0; i < inner.count; ++i) {
        const unsigned next = (i + 1) % inner.count;
        addQuad(inner.first + i, outer.first + i, outer.first + next, inner.first + next);
    }
}

void DrawList::addShape(const Rect& rect, const Shape& shape, Color tint) {
    if (isEmpty(rect)) return;
    use(Paint::Plain, nullptr);
    const float radius = fittedRadius(rect, shape.radius);
    if (shape.shadow > 0) addShadow({rect.min - Vec2(0, shape.lip), rect.max}, radius, shape, tint);
    // Painted before the body, which covers its upper part. With radius 8, lip 4 and height 40,
    // the strip is 20 tall and, moved down by 4, ends 16 above the bottom edge, where the body's
    // sides are already straight.
    if (shape.lip > 0)
        addBody(
            lowered({rect.min, {rect.max.x, rect.min.y + std::min(2 * radius + shape.lip, rect.size().y)}}, shape.lip),
            radius, {.fill = shape.lipColor}, tint);
    if (shape.fill.a > 0 || shape.fadeTo) addBody(rect, radius, shape, tint);
    if (shape.border > 0) addBorder(rect, radius, shape.border, shape.borderColor * tint);
}

/// Only the part outside the shape is drawn, so it does not darken a see-through fill.
void DrawList::addShadow(const Rect& rect, float radius, const Shape& shape, Color tint) {
    const Color color = shape.shadowColor * tint;
    const int segments = std::max(segmentsFor(radius), 2);
    const auto ring = [&](float reach, float strength) {
        return addContour(lowered(rect, reach * shape.shadowDrop), radius, reach - pixel_ / 2, segments,
                          [&](Vec2 point) { addVertex(point, color.withAlpha(color.a * strength)); });
    };
    // Strength drops from 1 to 0.3 in the first 45 % of the spread, then more gently to 0. The
    // inner ring starts half a pixel inside the edge, under the body's fringe.
    const Contour inner = ring(0, 1), middle = ring(shape.shadow * 0.45f, 0.3f), outer = ring(shape.shadow, 0);
    join(inner, middle);
    join(middle, outer);
}

void DrawList::addBody(const Rect& rect, float radius, const Shape& shape, Color tint) {
    const auto ring = [&](float growth, float opacity) {
        return addContour(rect, radius, growth, segmentsFor(radius), [&](Vec2 point) {
            // Measured from the lower left, so `1 - share.y` puts `fill` at the top and `fadeTo`
            // at the bottom. The division relies on `addShape` turning empty boxes away.
            const Vec2 share = (point - rect.min) / rect.size();
            const Color color =
                lerp(shape.fill, shape.fadeTo.value_or(shape.fill), shape.fadesSideways ? share.x : 1 - share.y) * tint;
            addVertex(point, color.withAlpha(color.a * opacity));
        });
    };
    const Contour inner = ring(-pixel_ / 2, 1);
    fill(inner);
    join(inner, ring(pixel_ / 2, 0));
}

void DrawList::addBorder(const Rect& rect, float radius, float width, Color color) {
    width = std::max(width, pixel_);
    const auto ring = [&](float growth, float opacity) {
        return addContour(rect, radius, growth, segmentsFor(radius),
                          [&](Vec2 point) { addVertex(point, color.withAlpha(color.a * opacity)); });
    };
    const float half = pixel_ / 2;
    // For width 3 and pixel 1 the rings grow by -3.5, -2.5, -0.5 and 0.5: fringe, solid band,
    // fringe. Under one pixel of width the middle two would cross, hence the minimum above.
    const Contour rings[] = {ring(-width - half, 0), ring(-width + half, 1), ring(-half, 1), ring(half, 0)};
    for (int i = 0; i < 3; ++i) join(rings[i], rings[i + 1]);
}

void DrawList::addPicture(const Rect& rect, float radius, const Texture& texture, const Rect& uv, Color tint) {
    if (isEmpty(rect)) return;
    use(Paint::Picture, &texture);
    radius = fittedRadius(rect, radius);
    const auto ring = [&](float growth, float opacity) {
        return addContour(rect, radius, growth, segmentsFor(radius), [&](Vec2 point) {
            addVertex(point, tint.withAlpha(tint.a * opacity), uv.min + uv.size() * (point - rect.min) / rect.size());
        });
    };
    // A square picture ends exactly on its box, without a fringe.
    const Contour inner = ring(radius > 0 ? -pixel_ / 2 : 0, 1);
    fill(inner);
    if (radius > 0) join(inner, ring(pixel_ / 2, 0));
}

void DrawList::addText(const TextLayout& text, Vec2 topLeft, float size, Color color, const TextEffect& effect) {
    addLetters(text.letters(), topLeft, size, color, effect);
}

void DrawList::addIcon(const Glyph& icon, Vec2 center, float size, Color color, const TextEffect& effect) {
    // The icon's one-em square spans `capHeight - 1` to `capHeight` above the baseline, so this
    // pen puts its middle on `center`.
    const TextLayout::Letter letter{&icon, {-icon.advance / 2, 0.5f - fonts::capHeight(Font::Icons)}};
    addLetters({&letter, 1}, center, size, color, effect);
}

void DrawList::addLetters(std::span<const TextLayout::Letter> letters, Vec2 origin, float size, Color color,
                          const TextEffect& effect) {
    const Color fading = kWhite.withAlpha(color.a);
    // Layers go from back to front. The shadow is grown by the outline's width to match the
    // outlined letter, and `fading` makes both vanish along with the text.
    if (effect.shadowColor.a > 0)
        addLayer(letters, origin - Vec2(0, kShadowDrop * size), size, effect.shadowColor * fading, effect.outline,
                 kShadowBlur);
    if (effect.outline > 0) addLayer(letters, origin, size, effect.outlineColor * fading, effect.outline, 0);
    addLayer(letters, origin, size, color, 0, 0);
}

void DrawList::addLayer(std::span<const TextLayout::Letter> letters, Vec2 origin, float size, Color color, float growth,
                        float blur) {
    constexpr float kEm = GlyphPicture::kTexelsPerEm;
    // The picture has room for the widest outline; what this layer cannot reach is trimmed off.
    const float spareTexels = std::max(GlyphPicture::kSpread - (growth + blur / 2 + pixel_ / size) * kEm, 0.5f);
    const Vec3 normal = Vec3(growth, blur, 0) * kEm;
    for (const TextLayout::Letter& letter : letters) {
        const GlyphPicture& picture = fonts::picture(*letter.glyph);
        if (!picture.page) continue;
        use(Paint::Glyph, picture.page);
        // Both boxes lose the same texels, so the letter keeps its scale. At size 40, pixel 1 and
        // no effect, 2 texels past the outline are needed and 10 of the 12 are cut. The half texel
        // that always goes keeps linear filtering off neighbouring glyphs.
        const Rect box = picture.bounds.grown(-spareTexels / kEm),
                   uv = picture.uv.grown(-spareTexels / GlyphPicture::kPageSize);
        const unsigned first = mesh_.vertexCount();
        for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            addVertex(origin + (letter.pen + box.min + box.size() * corner) * size, color, uv.min + uv.size() * corner,
                      normal);
        }
        addQuad(first, first + 1, first + 2, first + 3);
    }
}

}  // namespace umber
