#pragma once

#include <span>

#include "engine/render/draw_item.h"
#include "engine/render/gl.h"
#include "engine/render/view.h"

namespace umber {

/// Where a caster is drawn. A building is both `Near` and `Far`.
enum class Caster {
    Moving,  ///< Into the near cascade, every frame.
    Near,    ///< Into the near cascade, and kept.
    Far,     ///< Into the far cascade, and kept.
};

/// The sun's shadows for one camera: a sharp near cascade and a coarse far one, side by side in one texture so that a
/// pixel needs a single look-up.
///
/// Static casters are drawn only when a cascade moves on or they change. Moving casters go into the near cascade each
/// frame, after the patches that they covered last time have been restored from a copy of the static depth.
class ShadowAtlas : public GpuResource {
public:
    enum Cascade { kNear, kFar };

    /// An atlas for a single picture keeps no copy of the static depth, since nothing is drawn over it later.
    explicit ShadowAtlas(int cascadeSize, bool forOnePicture = false);

    int cascadeSize() const { return size_; }
    bool current() const override { return atlas_.valid(); }

    /// Starts a picture. Moves the cascades if `view` has left their middle; `range` is the near one's, in metres.
    void follow(const View& view, Vec3 towardSun, float range);
    /// Starts a picture, with the near cascade fitted around `subject`.
    void fit(const Bounds& subject, Vec3 towardSun);
    /// Whether a caster there would fall into its cascade.
    bool reaches(const Bounds& bounds, Caster kind) const;
    void add(const DrawItem& caster, Caster kind);
    /// Brings the texture up to date with what has been added since the picture started.
    void draw(const gl::Program& depthProgram);

    void bind(int unit) const { atlas_.bindShadowMap(unit); }
    /// Turns the world to face along the sunlight, and squeezes it by how much deeper than wide a cascade is.
    static Mat3 toSunAxes(Vec3 towardSun);
    /// From the sun's axes to -1..1 across the cascade: w scales, then xyz moves.
    Vec4 placement(Cascade cascade) const;

private:
    struct Area {
        View view{{}, {}, {1, 1}};
        Vec3 focus{kInfinity};
        Vec3 towardSun;
        std::vector<DrawItem> staticCasters;
        std::size_t drawnSignature = 0;  ///< Of the view and the casters that the texture holds.
    };
    struct Patch {
        IVec2 corner, size;
    };

    void aim(Area& area, Vec3 focus, Vec3 towardSun, float range, float slack);
    bool redrawStatic(Area& area, const gl::Framebuffer& target, IVec2 corner, const gl::Program& depthProgram);
    Patch patchUnder(const Bounds& bounds) const;

    int size_;
    gl::Framebuffer atlas_, staticNear_;
    std::array<Area, 2> cascades_;
    std::vector<DrawItem> movingCasters_;
    std::vector<Patch> dirtyPatches_;
};

}  // namespace umber
