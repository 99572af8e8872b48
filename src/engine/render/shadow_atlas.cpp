/*
 * Keeps two depth maps of the world seen from the sun and redraws as little of them as it can. A
 * picture starts with `follow` or `fit`, which aim both cascades and empty the caster lists; `add`
 * then fills the lists again and `draw` brings the texture up to date. Static casters are compared
 * with the last drawing by a signature, and moving ones are drawn on top once the texels they
 * spoiled have been restored. `reaches`, `placement` and `draw` rely on the cascades having been
 * aimed first.
 */
#include "engine/render/shadow_atlas.h"

#include <bit>
#include <utility>

namespace umber {
namespace {

constexpr float kFarRange = 210;         // Metres from the far cascade's centre to its edge, at street level.
constexpr float kAerialHeight = 70;      // Metres above which the far cascade widens to take in a whole map.
constexpr float kSmallestFarCaster = 2;  // Metres across; anything smaller would not fill a texel's blur.
constexpr float kDepthRatio = 8;         // How many times its range a cascade reaches toward the sun and away.

// Multiplying after each exclusive-or makes the order of the values count, so the same casters
// added in another order give a new signature and a redraw.
void mix(std::size_t& signature, std::size_t value) {
    signature = (signature ^ value) * 0x100000001b3;
}

void mix(std::size_t& signature, const Mat4& matrix) {
    for (int column = 0; column < 4; ++column) {
        // The fourth row is skipped: object transforms and orthographic projections are affine, so
        // it is 0, 0, 0, 1 in each of them.
        for (int row = 0; row < 3; ++row) mix(signature, std::bit_cast<std::uint32_t>(matrix[column][row]));
    }
}

std::size_t signatureOf(const View& view, std::span<const DrawItem> casters) {
    std::size_t signature = 1;
    mix(signature, view.viewProjection);
    for (const DrawItem& caster : casters) {
        mix(signature, caster.mesh->revision());
        mix(signature, caster.transform);
    }
    return signature;
}

void drawCasters(std::span<const DrawItem> casters, const View& view, const gl::Program& program) {
    program.use();
    const int transform = program.uniform("uTransform");
    for (const DrawItem& caster : casters) {
        gl::apply({.cull = caster.cull(), .mirrored = caster.mirrored(), .depthBias = 1.6f});
        gl::set(transform, view.viewProjection * caster.transform);
        gl::draw(*caster.mesh);
    }
}

}  // namespace

ShadowAtlas::ShadowAtlas(int cascadeSize, bool forOnePicture)
    : size_(cascadeSize), atlas_(gl::Framebuffer::shadowMap({2 * size_, size_})) {
    if (!forOnePicture) staticNear_ = gl::Framebuffer::shadowMap({size_, size_});
}

Mat3 ShadowAtlas::toSunAxes(Vec3 towardSun) {
    // A cascade reaches `range` sideways but 8 times that in depth. With range 20, a depth of 160
    // is squeezed to 20, so that the single scale in `placement`, 1/20, brings all three axes to
    // -1..1.
    const Mat3 squeeze(kRight, kUp, kForward / kDepthRatio);
    return squeeze * glm::mat3_cast(inverse(lookRotation(-towardSun)));
}

Vec4 ShadowAtlas::placement(Cascade cascade) const {
    const View& view = cascades_[cascade].view;
    return {Vec3(view.viewProjection[3]), 1 / view.lens.orthographicSize};
}

void ShadowAtlas::follow(const View& view, Vec3 towardSun, float range) {
    const Vec3 eye = view.pose.position;
    const float farRange = eye.y > kAerialHeight ? 2 * kFarRange : kFarRange;
    // With range 40 the near cascade centres 20 m ahead of the eye, and stays put until that point
    // has moved by more than 10 m.
    aim(cascades_[kNear], eye + view.forward() * range * 0.5f, towardSun, range, 0.25f);
    aim(cascades_[kFar], flattened(eye + view.forward() * farRange * 0.3f), towardSun, farRange, 0.4f);
    movingCasters_.clear();
}

void ShadowAtlas::fit(const Bounds& subject, Vec3 towardSun) {
    // Slightly more than half the diagonal: a subject 10 m from corner to corner gets a range of
    // 5.5, which holds it whichever way the sun stands.
    const float range = length(subject.size()) * 0.55f;
    aim(cascades_[kNear], subject.center(), towardSun, range, 0);
    aim(cascades_[kFar], subject.center(), towardSun, range * 4, 0);
    movingCasters_.clear();
}

void ShadowAtlas::aim(Area& area, Vec3 focus, Vec3 towardSun, float range, float slack) {
    // Emptied even when the cascade stays where it is, so static casters have to be added again
    // for each picture; the signature then tells whether they need drawing.
    area.staticCasters.clear();
    const bool sameShape = area.towardSun == towardSun && area.view.lens.orthographicSize == range;
    if (sameShape && distance(area.focus, focus) <= range * slack) return;

    // Moving by whole texels keeps the edges of the shadows where they were.
    const Quat rotation = lookRotation(-towardSun);
    // Range 32 over 1024 texels gives texels of 0.0625 m. The focus is rounded in the sun's axes,
    // where the texel grid lies, and then turned back to the world's.
    const float texel = 2 * range / size_;
    const Vec3 center = rotation * (glm::round(inverse(rotation) * focus / texel) * texel);
    const float depth = range * kDepthRatio;
    const Lens lens{.nearClip = -depth, .farClip = depth, .orthographic = true, .orthographicSize = range};
    area.view = View({center, rotation}, lens, IVec2(size_));
    area.focus = focus;
    area.towardSun = towardSun;
}

bool ShadowAtlas::reaches(const Bounds& bounds, Caster kind) const {
    if (kind != Caster::Far) return cascades_[kNear].view.frustum.touches(bounds);
    return length(bounds.size()) >= kSmallestFarCaster && cascades_[kFar].view.frustum.touches(bounds);
}

void ShadowAtlas::add(const DrawItem& caster, Caster kind) {
    if (kind == Caster::Moving) return movingCasters_.push_back(caster);
    cascades_[kind == Caster::Far ? kFar : kNear].staticCasters.push_back(caster);
}

void ShadowAtlas::draw(const gl::Program& depthProgram) {
    redrawStatic(cascades_[kFar], atlas_, {size_, 0}, depthProgram);
    if (!staticNear_.id()) {
        redrawStatic(cascades_[kNear], atlas_, {0, 0}, depthProgram);
        drawCasters(movingCasters_, cascades_[kNear].view, depthProgram);
        return;
    }
    // A fresh static map replaces the whole near square, which also covers patches noted under an
    // earlier view. Otherwise just the texels under last time's moving casters are copied back.
    if (redrawStatic(cascades_[kNear], staticNear_, {0, 0}, depthProgram)) dirtyPatches_ = {{{0, 0}, IVec2(size_)}};
    for (const Patch& patch : dirtyPatches_) staticNear_.copyDepthTo(atlas_, patch.corner, patch.size);
    dirtyPatches_.clear();

    // `redrawStatic` may have left the static copy bound, so the atlas and its near half are
    // chosen again here.
    atlas_.bind();
    gl::setViewport({0, 0}, IVec2(size_));
    drawCasters(movingCasters_, cascades_[kNear].view, depthProgram);
    for (const DrawItem& caster : movingCasters_) dirtyPatches_.push_back(patchUnder(caster.bounds));
}

bool ShadowAtlas::redrawStatic(Area& area, const gl::Framebuffer& target, IVec2 corner,
                               const gl::Program& depthProgram) {
    const std::size_t signature = signatureOf(area.view, area.staticCasters);
    // The new signature is stored before the drawing, and an equal one ends the work here with the
    // target untouched.
    if (std::exchange(area.drawnSignature, signature) == signature) return false;
    target.bind();
    gl::setViewport(corner, IVec2(size_));
    gl::clearDepth();
    drawCasters(area.staticCasters, area.view, depthProgram);
    return true;
}

ShadowAtlas::Patch ShadowAtlas::patchUnder(const Bounds& bounds) const {
    const Bounds covered = bounds.transformed(cascades_[kNear].view.viewProjection);
    const auto toTexel = [&](Vec3 clip, float margin) {
        return IVec2(glm::clamp((Vec2(clip) * 0.5f + 0.5f) * float(size_) + margin, 0.f, float(size_)));
    };
    // The margins make up for truncation and leave a rim. Of 1024 texels, clip x from -0.5 to 0.25
    // covers 256 to 640, and gives corner 255 and width 387. Clamping keeps the patch inside the
    // near cascade.
    const IVec2 corner = toTexel(covered.min, -1);
    return {corner, toTexel(covered.max, 2) - corner};
}

}  // namespace umber
