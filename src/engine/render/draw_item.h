#pragma once

#include "engine/render/gl.h"

namespace umber {

/// One draw call as the passes see it; good for the length of one picture.
struct DrawItem : PlacedMesh {
    const Material* material = nullptr;
    Color tint;
    Bounds bounds;
    float fade = 1;  ///< Share of the pixels drawn.
    bool mayFade = false;

    gl::Cull cull() const { return material->doubleSided ? gl::Cull::None : gl::Cull::Back; }
    bool mirrored() const { return glm::determinant(Mat3(transform)) < 0; }
};

struct PointLight {
    Vec3 position;
    float range = 0;
    Vec3 energy;  ///< Linear colour times intensity.
};

/// Light adds up in linear terms; squaring is close enough to the sRGB curve and is what the shaders undo.
inline Vec3 linear(Color color) {
    return {color.r * color.r, color.g * color.g, color.b * color.b};
}

}  // namespace umber
