#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/shape.h"
#include "engine/render/text_layout.h"

namespace umber {

/// A rounded rectangle outside which nothing shows, in the space that the list is drawn in.
struct Mask {
    Rect rect;
    float radius = 0;
    Vec2 sweepCenter;
    float sweep = 1;  ///< The share that shows of a turn round `sweepCenter`, clockwise from the top.

    friend bool operator==(const Mask& a, const Mask& b) {
        return a.rect.min == b.rect.min && a.rect.max == b.rect.max && a.radius == b.radius &&
               a.sweepCenter == b.sweepCenter && a.sweep == b.sweep;
    }
};

/// Flat shapes, pictures and text as triangles, in the order of painting.
///
/// Edges are smoothed by a fringe one pixel wide that fades out, so that a pixel costs no more than a colour or a
/// texture read. The list keeps its memory when cleared.
class DrawList {
public:
    enum class Paint { Plain, Picture, Glyph };

    /// Triangles that are drawn in one call: plain shapes, and pictures or glyphs from one texture at most. How each
    /// vertex is painted is in its normal's z, as a `Paint`.
    struct Batch {
        const Texture* texture;
        std::optional<Mask> mask;
        int firstTriangle;
    };

    void clear();
    /// Places what follows. `pixel` is the size of a pixel in the units that shapes are given in.
    void setPlacement(const Mat4& transform, float pixel);
    const Mat4& transform() const { return transform_; }
    const std::optional<Mask>& mask() const { return mask_; }
    void setMask(const std::optional<Mask>& mask) { mask_ = mask; }

    void addShape(const Rect& rect, const Shape& shape, Color tint);
    /// The texture must outlast the drawing of the list.
    void addPicture(const Rect& rect, float radius, const Texture& texture, const Rect& uv, Color tint);
    void addText(const TextLayout& text, Vec2 topLeft, float size, Color color, const TextEffect& effect);
    void addIcon(const Glyph& icon, Vec2 center, float size, Color color, const TextEffect& effect);

    /// Glyphs keep in their normals how many texels they are grown by (x) and blurred by (y).
    const Mesh& mesh() const { return mesh_; }
    std::span<const Batch> batches() const { return batches_; }

private:
    /// One loop of vertices around a rounded rectangle.
    struct Contour {
        unsigned first, count;
    };

    void use(Paint paint, const Texture* texture);
    void addVertex(Vec2 point, Color color, Vec2 uv = {}, Vec3 normal = {});
    void addQuad(unsigned a, unsigned b, unsigned c, unsigned d);
    /// `paintAt` adds the vertex for each point.
    template <class F>
    Contour addContour(const Rect& rect, float radius, float growth, int segments, F paintAt);
    void fill(Contour contour);
    void join(Contour inner, Contour outer);
    int segmentsFor(float radius) const;
    void addShadow(const Rect& rect, float radius, const Shape& shape, Color tint);
    void addBody(const Rect& rect, float radius, const Shape& shape, Color tint);
    void addBorder(const Rect& rect, float radius, float width, Color color);
    void addLetters(std::span<const TextLayout::Letter> letters, Vec2 origin, float size, Color color,
                    const TextEffect& effect);
    void addLayer(std::span<const TextLayout::Letter> letters, Vec2 origin, float size, Color color, float growth,
                  float blur);

    Mesh mesh_;
    std::vector<Batch> batches_;
    Paint paint_ = Paint::Plain;
    Mat4 transform_{1};
    float pixel_ = 1;
    std::optional<Mask> mask_;
};

}  // namespace umber
