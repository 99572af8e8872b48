#pragma once

#include <array>

#include "engine/math/geometry.h"

namespace umber {

/// The six planes around what a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    /// May answer true for a box just outside a corner; never false for one that shows.
    bool touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_{};
};

/// How space is flattened into a picture.
struct Lens {
    float fieldOfView = 60;  ///< Degrees from the bottom edge to the top.
    float nearClip = 0.2f;   ///< Metres.
    float farClip = 1000;    ///< Metres.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Metres from the centre to the top edge.
    /// Width over height below which the view opens upward and downward so that as much shows across as at this
    /// shape; 0 keeps the field of view whatever the shape. For views composed beside a screen's panels, which keep
    /// their width when the screen grows taller.
    float leastAspect = 0;
};

/// One point of view, with everything that the passes derive from it.
struct View {
    View(Pose pose, Lens lens, IVec2 size);

    Pose pose;
    Lens lens;
    IVec2 size;  ///< Pixels.
    Mat4 viewProjection;
    Frustum frustum;

    Vec3 right() const { return pose.rotation * kRight; }
    Vec3 up() const { return pose.rotation * kUp; }
    Vec3 forward() const { return pose.rotation * kForward; }
    /// Metres from the centre to the right and top edges of the picture, at that depth.
    Vec2 halfExtent(float depth) const;
    /// The unit direction from a point to the eye.
    Vec3 towardEye(Vec3 point) const;
};

}  // namespace umber
