/*
 * Draws the batches of a `DrawList` in order, blended and without writing depth, either in screen
 * pixels or in the world. Both public draws end in `draw`, which picks a shader variant by the
 * batch's mask, sets its uniforms and draws its range of triangles. One fragment shader handles
 * plain, picture and glyph vertices by the paint in their normals, so a batch can mix them.
 */
#include "engine/render/flat_pass.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace umber {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 projection;
out vec4 vColor;
out vec2 vUv;
flat out vec3 vPaint;  // x: texels grown by, y: texels blurred by, z: plain, picture or glyph

void main() {
    gl_Position = projection * vec4(position, 1.0);
    vColor = color;
    vUv = uv;
    vPaint = normal;
}
)";

// Glyph alpha is turned back into texels from the outline: 0.75 with a spread of 12 is 6 inside.
// Opacity then ramps over one pixel plus the blur. Masks compare with `gl_FragCoord`, so they are
// in framebuffer pixels whatever the projection. The sweep's angle is 0 at the top and a quarter
// turn at the right.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
uniform vec4 maskBox;    // Centre and half size.
uniform vec4 maskShape;  // Centre of the sweep, sweep in radians, corner radius.
in vec4 vColor;
in vec2 vUv;
flat in vec3 vPaint;
out vec4 result;

void main() {
    result = vColor;
    float texelsPerPixel = length(dFdx(vUv)) * PAGE_SIZE;
    if (vPaint.z > 1.5) {
        float texelsInside = (texture(picture, vUv).a - 0.5) * 2.0 * SPREAD + vPaint.x;
        result.a *= clamp(texelsInside / (texelsPerPixel + vPaint.y) + 0.5, 0.0, 1.0);
    } else if (vPaint.z > 0.5) {
        result *= texture(picture, vUv);
    }
#if MASK >= 1
    vec2 beyond = abs(gl_FragCoord.xy - maskBox.xy) - maskBox.zw + maskShape.w;
    result.a *= clamp(maskShape.w - length(max(beyond, 0.0)) + 0.5, 0.0, 1.0);
#endif
#if MASK == 2
    vec2 spoke = gl_FragCoord.xy - maskShape.xy;
    float angle = atan(-spoke.x, -spoke.y) + 3.14159265;
    result.a *= clamp((maskShape.z - angle) * length(spoke), 0.0, 1.0);
#endif
}
)";

}  // namespace

struct FlatPass::Variant {
    explicit Variant(int mask)
        : program(kVertexShader, kFragmentShader,
                  fmt::format("#define MASK {}\n#define SPREAD {}.0\n#define PAGE_SIZE {}.0", mask,
                              GlyphPicture::kSpread, GlyphPicture::kPageSize)) {}

    void use(const Mat4& matrix, const std::optional<Mask>& mask) const {
        program.use();
        gl::set(projection, matrix);
        if (!mask) return;
        gl::set(maskBox, Vec4(mask->rect.center(), mask->rect.size() / 2.f));
        // The shader needs half a pixel of radius: with 0, its clamp would give 0 - 0 + 0.5 and
        // leave the whole inside of the mask half transparent.
        gl::set(maskShape, Vec4(mask->sweepCenter, mask->sweep * 2 * kPi, std::max(mask->radius, 0.5f)));
    }

    // Must stay ahead of the locations, whose initialisers ask the linked program.
    gl::Program program;
    int projection = program.uniform("projection");
    int maskBox = program.uniform("maskBox");
    int maskShape = program.uniform("maskShape");
};

// Defaulted here because destroying the variants needs the complete `Variant`.
FlatPass::FlatPass() = default;
FlatPass::~FlatPass() = default;

void FlatPass::drawOnScreen(DrawList& list, IVec2 size) {
    Mat4 projection = glm::ortho(0.f, float(size.x), 0.f, float(size.y));
    projection[2].z = 0;  // An element that is turned out of the screen's plane must not be clipped.
    draw(list, projection, false);
}

void FlatPass::drawInWorld(DrawList& list, const Mat4& viewProjection) {
    draw(list, viewProjection, true);
}

void FlatPass::prepare() {
    for (int mask = 0; mask < int(variants_.size()); ++mask)
        if (!variants_[mask]) variants_[mask] = std::make_unique<Variant>(mask);
}

void FlatPass::draw(DrawList& list, const Mat4& projection, bool depthTest) {
    const auto batches = list.batches();
    if (batches.empty()) return;
    gl::apply({.blend = Blend::Alpha, .cull = gl::Cull::None, .depthTest = depthTest, .depthWrite = false});
    for (size_t i = 0; i < batches.size(); ++i) {
        const DrawList::Batch& batch = batches[i];
        if (batch.texture) gl::bind(*batch.texture);
        // The index is also the shader's `MASK`, as in `prepare`. A full turn takes the variant
        // without the angle.
        const int mask = !batch.mask ? 0 : batch.mask->sweep < 1 ? 2 : 1;
        std::unique_ptr<Variant>& variant = variants_[mask];
        if (!variant) variant = std::make_unique<Variant>(mask);
        variant->use(projection, batch.mask);
        // A batch ends where the next begins: starts of 0 and 40 in a mesh of 100 triangles give
        // 40 and 60.
        const int end = i + 1 < batches.size() ? batches[i + 1].firstTriangle : list.mesh().triangleCount();
        gl::draw(list.mesh(), batch.firstTriangle, end - batch.firstTriangle);
    }
}

}  // namespace umber
