#pragma once

#include <optional>

#include "engine/physics/surface.h"

namespace umber {

/// Where a ray or a moving sphere first meets something.
struct Impact {
    Vec3 point;
    Vec3 normal;
    float distance = 0;  ///< Metres travelled by the ray or by the sphere's centre.
};

/// A collision shape placed in the world: a surface of triangles, or else a box with rounded edges.
/// A sphere is such a box with no core, and a capsule one whose core is a line.
struct Solid {
    Pose pose;
    Vec3 core;                               ///< Half the size of the box, in metres, before rounding.
    float radius = 0;                        ///< Metres added all round the core.
    std::shared_ptr<const Surface> surface;  ///< In place of core and radius.
    Vec3 scale{1};                           ///< Of the surface.

    static Solid box(const Pose& pose, Vec3 size) { return {pose, size * 0.5f}; }
    static Solid sphere(Vec3 center, float radius) { return {{center, {}}, {}, radius}; }
    /// Along the pose's Y axis; `height` includes both caps.
    static Solid capsule(const Pose& pose, float radius, float height);
    static Solid of(std::shared_ptr<const Surface> surface, const Pose& pose = {}, Vec3 scale = Vec3(1));

    /// In the pose's own space, scaled.
    Bounds localBounds() const;
    Bounds bounds() const;
    bool touchesSphere(Vec3 center, float sphereRadius) const;
    /// Moves a sphere, or with no radius a point, along a ray whose direction has length 1.
    /// It meets nothing that it starts inside, and triangles only from the front.
    std::optional<Impact> sweep(const Ray& ray, float sphereRadius, float maxDistance) const;
    /// Visits at least the triangles that reach into `region`, in world space. Round shapes give those of their box.
    void visitTriangles(const Bounds& region, const TriangleVisitor& visit) const;
};

/// The distances at which a ray enters and leaves a box, kept within 0..maxDistance; nothing when it misses.
std::optional<Vec2> clipRay(const Ray& ray, float maxDistance, const Bounds& box);

/// A ray made ready to be tried against many boxes, as a search down a tree of them does. It answers whether the ray
/// passes within `margin` of a box, and errs only towards yes (by a millimetre), so it serves to rule boxes out.
class RayCull {
public:
    RayCull(const Ray& ray, float margin);
    bool reaches(const Bounds& box, float maxDistance) const {
        // Where the ray enters and leaves each slab, from the face it meets first and the face it meets last. Along
        // an axis that the ray runs parallel to, the inverse is infinite: the slab then spans every distance when the
        // ray starts inside it and none when it starts outside (and 0 × infinity, a ray starting on a face, is a NaN
        // that the comparisons below pass over, which errs towards yes). No branch: a search makes millions of these.
        const Vec3& nearX = side_[0] ? box.max : box.min;
        const Vec3& nearY = side_[1] ? box.max : box.min;
        const Vec3& nearZ = side_[2] ? box.max : box.min;
        const Vec3& farX = side_[0] ? box.min : box.max;
        const Vec3& farY = side_[1] ? box.min : box.max;
        const Vec3& farZ = side_[2] ? box.min : box.max;
        const Vec3 enters = (Vec3(nearX.x, nearY.y, nearZ.z) - nearFrom_) * inverse_;
        const Vec3 leaves = (Vec3(farX.x, farY.y, farZ.z) - farFrom_) * inverse_;
        const float enter = std::max(std::max(0.f, enters.x), std::max(enters.y, enters.z));
        const float leave = std::min(std::min(maxDistance, leaves.x), std::min(leaves.y, leaves.z));
        return enter <= leave;
    }

private:
    Vec3 inverse_;
    Vec3 nearFrom_, farFrom_;  ///< The origin, moved back and on by the margin along the direction's signs.
    std::array<bool, 3> side_{};  ///< Whether the direction runs down that axis, so that it meets the maximum first.
};

}  // namespace umber
