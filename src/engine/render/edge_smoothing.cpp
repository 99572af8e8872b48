#include "engine/render/edge_smoothing.h"

namespace umber {
namespace {

constexpr const char* kVertex = R"glsl(
void main() { gl_Position = vec4(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0, 0.0, 1.0); }
)glsl";

// Pixels are shaded in blocks of two by two. Each samples its outer corner of the block, so the differences between the
// four give the slope of a four by four area for the price of one look-up.
constexpr const char* kFragment = R"glsl(
uniform sampler2D uPicture;
uniform vec2 uPixel;
out vec4 fragment;

vec3 at(vec2 pixel) { return texture(uPicture, pixel * uPixel).rgb; }

void main() {
    vec2 here = gl_FragCoord.xy;
    vec2 outward = mod(floor(here), 2.0) - 0.5;
    float brightness = dot(at(here + outward), vec3(0.35, 0.5, 0.15));
    vec2 slope = vec2(dFdx(brightness), dFdy(brightness));
    slope += vec2(-dFdy(slope.x) * outward.y, -dFdx(slope.y) * outward.x);
    float contrast = length(slope) + 1e-5;
    vec2 across = slope / contrast;
    // The nearer an edge is to level or upright, the longer its steps are.
    float reach = mix(1.45, 0.55, min(min(abs(across.x), abs(across.y)) * 2.0, 1.0));
    vec2 along = (vec2(-across.y, across.x) * reach + across * 0.15) * smoothstep(0.02, 0.06, contrast);
    fragment = vec4(0.5 * (at(here + along) + at(here - along)), 1.0);
}
)glsl";

}  // namespace

EdgeSmoothing::EdgeSmoothing(IVec2 size)
    : picture_(makeRenderTexture(size)), input_(*picture_), program_(kVertex, kFragment) {}

void EdgeSmoothing::draw() const {
    program_.use();
    gl::set(program_.uniform("uPixel"), 1.f / Vec2(picture_->size()));
    gl::bind(*picture_);
    gl::apply({.cull = gl::Cull::None, .depthTest = false, .depthWrite = false});
    gl::drawFullScreen();
}

}  // namespace umber
