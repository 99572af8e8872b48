/*
 * Builds a camera's combined matrix from its pose, lens and picture size, then takes from that
 * matrix the six planes that bounds are tested against. `halfExtent` gives the projection its
 * width and height.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace umber {
namespace {

Mat4 projectionOf(const View& view) {
    const Lens& lens = view.lens;
    const Vec2 half = view.halfExtent(lens.nearClip);
    return lens.orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip)
                             : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip);
}

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w, and likewise for y and z, so each plane is a sum or
        // difference of matrix rows. They stay unnormalised, as `touches` needs only the sign.
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::touches(const Bounds& bounds) const {
    if (bounds.empty()) return false;
    const Vec3 center = bounds.center(), reach = bounds.size() * 0.5f;
    // Only bounds wholly behind one plane are refused, so some just outside a corner still pass.
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
        return dot(Vec3(plane), center) + dot(glm::abs(Vec3(plane)), reach) + plane.w >= 0;
    });
}

View::View(Pose pose, Lens lens, IVec2 size) : pose(pose), lens(lens), size(glm::max(size, 1)) {
    const Quat unturn = inverse(pose.rotation);
    viewProjection = projectionOf(*this) * composeMatrix(unturn * -pose.position, unturn);
    frustum = Frustum(viewProjection);
}

Vec2 View::halfExtent(float depth) const {
    const float aspect = float(size.x) / float(size.y);
    float height = lens.orthographic ? lens.orthographicSize : depth * std::tan(radians(lens.fieldOfView) / 2);
    // A picture too narrow keeps its width and gains height: at aspect 0.75 with a least of 1.5
    // the height doubles, and 2h * 0.75 = 1.5h.
    if (aspect < lens.leastAspect) height *= lens.leastAspect / aspect;
    return {height * aspect, height};
}

Vec3 View::towardEye(Vec3 point) const {
    return lens.orthographic ? -forward() : normalized(pose.position - point);
}

}  // namespace umber
