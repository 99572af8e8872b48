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
        float enter = 0, leave = maxDistance;
        for (int axis = 0; axis < 3; ++axis) {
            const float low = box.min[axis] - margin_ - origin_[axis], high = box.max[axis] + margin_ - origin_[axis];
            if (parallel_[axis]) {
                if (low > 0 || high < 0) return false;
                continue;
            }
            const float a = low * inverse_[axis], b = high * inverse_[axis];
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        }
        return enter <= leave;
    }

private:
    Vec3 origin_, inverse_;
    std::array<bool, 3> parallel_{};
    float margin_;
};

}  // namespace umber
