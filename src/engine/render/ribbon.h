#pragma once

#include <span>

#include "engine/render/mesh.h"

// The flat shapes that sprites, particles, lines and trails are drawn with.
namespace umber {

struct View;

/// Adds a rectangle that shows the whole texture. `right` and `up` run from its centre to its edges.
void addQuad(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Color color);

/// How a ribbon looks from one end to the other.
struct RibbonStyle {
    float startWidth = 0.1f;  ///< Metres.
    float endWidth = 0.1f;
    Color startColor = kWhite;
    Color endColor = kWhite;
    float textureLength = 0;  ///< Metres along which the texture repeats once; 0 stretches it from end to end.
};

/// Makes `mesh` a strip through `points` that turns its face to the eye. The texture's x runs along it.
void buildRibbon(Mesh& mesh, std::span<const Vec3> points, const RibbonStyle& style, const View& view);

}  // namespace umber
