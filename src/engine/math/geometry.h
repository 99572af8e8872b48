/*
 * Small value types for picking, placing and overlap tests. Rect is half-open while Bounds
 * includes its faces, so touching boxes overlap but touching rectangles do not. Bounds starts
 * inside out, with infinite limits, which lets the first include set it without a special case.
 */
#pragma once

#include "engine/math/math.h"

namespace umber {

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 transformPoint(Vec3 local) const { return position + rotation * local; }
    // Undoes the move before the turn. The conjugate is the inverse only while the rotation has
    // unit length.
    Vec3 inverseTransformPoint(Vec3 world) const { return glm::conjugate(rotation) * (world - position); }
};

/// An axis-aligned rectangle; y points up.
struct Rect {
    Vec2 min, max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect grown(float margin) const { return {min - margin, max + margin}; }
};

/// An axis-aligned box, empty until something is included.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    // One axis is enough, because include changes all three together.
    bool empty() const { return min.x > max.x; }
    Vec3 size() const { return max - min; }
    Vec3 center() const { return (min + max) * 0.5f; }
    bool contains(Vec3 p) const { return glm::clamp(p, min, max) == p; }
    bool overlaps(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    Bounds grown(float margin) const { return {min - margin, max + margin}; }
    void include(Vec3 p) { *this = {glm::min(min, p), glm::max(max, p)}; }
    void include(const Bounds& o) { *this = {glm::min(min, o.min), glm::max(max, o.max)}; }

    /// The smallest axis-aligned box around this one after `matrix` has moved it.
    Bounds transformed(const Mat4& matrix) const {
        // The centre of an empty box is infinity minus infinity, which is not a number.
        if (empty()) return {};
        // Absolute axes add up how far each side reaches: a cube of side 2 turned 45 degrees about
        // Y becomes 2.83 wide in X and Z.
        const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return around(Vec3(matrix * Vec4(center(), 1)), reach * size());
    }
};

}  // namespace umber
