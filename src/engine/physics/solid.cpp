/*
 * Finds where a ray or moving sphere first meets a solid, whether a sphere touches it, and which
 * triangles make it up. Sweeps and touch tests move the question into the solid's own space, where
 * boxes lie along the axes. A pose only turns and shifts, so distances found there hold in the
 * world. A surface stores its triangles unscaled: regions are divided by the scale on the way in,
 * and triangles multiplied by it on the way out. The ray tests against boxes at the end serve to
 * narrow such searches.
 */
#include "engine/physics/solid.h"

#include <cmath>

namespace umber {

namespace {

/// Metres within which a sweep has arrived.
constexpr float kArrived = 1e-4f;

Vec3 closestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    // The floor avoids dividing by zero for a segment of no length, which then yields `a`.
    return lerp(a, b, dot(p - a, b - a) / std::max(squaredLength(b - a), 1e-12f));
}

Vec3 normalOf(const Triangle& t) {
    const Vec3 area = cross(t[1] - t[0], t[2] - t[0]);
    // A triangle without area gets a zero normal here instead of a NaN.
    return area / std::max(length(area), 1e-12f);
}

/// Whether `p` lies over the triangle. A little slack keeps rays from slipping between two neighbours.
bool isOver(const Triangle& t, Vec3 normal, Vec3 p, float slack) {
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = t[(i + 1) % 3] - t[i];
        // Divided by the edge's length, the product is how far `p` lies inside that edge, so
        // `slack` is in metres. With no slack, a point exactly on an edge is not over, nor is any
        // point when the normal is zero.
        if (dot(cross(edge, p - t[i]), normal) <= -slack * length(edge)) return false;
    }
    return true;
}

Vec3 closestOnTriangle(const Triangle& t, Vec3 p) {
    const Vec3 normal = normalOf(t);
    // Straight over the face, the closest point is the foot of the perpendicular; otherwise it
    // lies on an edge.
    if (isOver(t, normal, p, 0)) return p - normal * dot(p - t[0], normal);
    const std::array onEdges{closestOnSegment(t[0], t[1], p), closestOnSegment(t[1], t[2], p),
                             closestOnSegment(t[2], t[0], p)};
    return std::ranges::min(onEdges, {}, [p](Vec3 q) { return squaredLength(q - p); });
}

/// Advances along a ray until it is `radius` from a convex shape. Each advance goes to the tangent plane at the
/// closest point, which can never overshoot.
template <class ClosestPoint>
std::optional<Impact> approach(const Ray& ray, float radius, float maxDistance, ClosestPoint closestTo) {
    float travelled = 0;
    // A sweep that has not arrived after 24 advances counts as a miss.
    for (int i = 0; i < 24 && travelled <= maxDistance; ++i) {
        const Vec3 center = ray.at(travelled), closest = closestTo(center);
        const float gap = distance(center, closest) - radius;
        const Vec3 normal = normalized(center - closest);
        // Metres gained on the tangent plane for each metre travelled.
        const float closing = -dot(ray.direction, normal);
        // The whole convex shape lies behind the tangent plane, so a ray that does not close in on
        // that plane cannot meet it. A negative gap at the start means that the sphere begins
        // inside.
        if (closing < 1e-5f || (i == 0 && gap < 0)) return {};
        // The tolerance grows with the distance, as float positions get coarser: at 100 metres it
        // is 0.2 millimetres.
        if (gap < kArrived + 1e-6f * travelled) return Impact{closest, normal, travelled};
        // With a gap of 2 and a closing rate of 0.5, the ray goes 4 metres to reach the plane.
        travelled += gap / closing;
    }
    return {};
}

std::optional<Impact> rayToBox(const Ray& ray, float maxDistance, Vec3 half) {
    const Bounds box{-half, half};
    const auto span = clipRay(ray, maxDistance, box);
    if (!span || box.contains(ray.origin)) return {};
    // On the face that was met, `outside` is about 0, and on the other axes it is negative, so the
    // largest names the axis. For half sizes of 1 and the point (1, 0.2, -0.5) it is (0, -0.8,
    // -0.5), which gives X.
    const Vec3 point = ray.at(span->x), outside = glm::abs(point) - half;
    const int axis = outside.x > std::max(outside.y, outside.z) ? 0 : outside.y >= outside.z ? 1 : 2;
    Vec3 normal;
    normal[axis] = ray.origin[axis] > 0 ? 1 : -1;
    return Impact{point, normal, span->x};
}

std::optional<Impact> sweepToTriangle(const Ray& ray, float radius, float maxDistance, const Triangle& t) {
    const Vec3 normal = normalOf(t);
    const float height = dot(ray.origin - t[0], normal), closing = -dot(ray.direction, normal);
    // Starting behind the face meets nothing; this is what makes triangles one-sided.
    if (height < 0) return {};
    if (radius > 0) return approach(ray, radius, maxDistance, [&](Vec3 p) { return closestOnTriangle(t, p); });
    // Compares before dividing, so a ray that is parallel or leaving never reaches the division.
    if (closing <= 0 || height > maxDistance * closing) return {};
    const Vec3 point = ray.at(height / closing);
    if (!isOver(t, normal, point, kArrived)) return {};
    return Impact{point, normal, height / closing};
}

Triangle scaled(const Triangle& t, Vec3 scale) {
    return {t[0] * scale, t[1] * scale, t[2] * scale};
}

std::optional<Impact> sweepToSurface(const Solid& solid, const Ray& ray, float radius, float maxDistance) {
    const float reach = radius + 0.01f;
    const auto span = clipRay(ray, maxDistance, solid.localBounds().grown(reach));
    if (!span) return {};
    std::optional<Impact> first;
    const auto test = [&](const Triangle& t) {
        // Each hit shortens the limit for the triangles after it, so the last one kept is the
        // nearest.
        const auto hit = sweepToTriangle(ray, radius, first ? first->distance : maxDistance, scaled(t, solid.scale));
        if (hit) first = hit;
    };
    const Vec3 scale = solid.scale;
    // The margin is divided by the smallest scale, which makes it wide enough on every axis: a
    // reach of 0.5 with a smallest scale of 0.5 becomes 1.
    solid.surface->visitAlong(ray.at(span->x) / scale, ray.at(span->y) / scale,
                              reach / std::min({scale.x, scale.y, scale.z}), std::ref(test));
    return first;
}

std::optional<Impact> sweepLocally(const Solid& solid, const Ray& ray, float radius, float maxDistance) {
    if (solid.surface) return sweepToSurface(solid, ray, radius, maxDistance);
    if (radius + solid.radius == 0) return rayToBox(ray, maxDistance, solid.core);
    // A sphere meets a rounded box just when a sphere of both radii together meets the bare core.
    auto hit = approach(ray, radius + solid.radius, maxDistance,
                        [&](Vec3 p) { return glm::clamp(p, -solid.core, solid.core); });
    // The impact was found on the core, so it is moved out to the real surface. A sphere of radius
    // 1 swept by one of 0.5 stops it 1.5 from the centre, with the point at 1.
    if (hit) hit->point += hit->normal * solid.radius;
    return hit;
}

void visitBox(const Pose& pose, Vec3 half, const TriangleVisitor& visit) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            const Mat3 basis(1);
            const Vec3 center = basis[axis] * half * side;
            // Only `u` changes sign with the side, which reverses the winding on the negative
            // faces, so that every triangle faces outwards.
            const Vec3 u = basis[(axis + 1) % 3] * half * side, v = basis[(axis + 2) % 3] * half;
            const auto corner = [&](float a, float b) { return pose.transformPoint(center + u * a + v * b); };
            visit({corner(-1, -1), corner(1, -1), corner(1, 1)});
            visit({corner(-1, -1), corner(1, 1), corner(-1, 1)});
        }
    }
}

}  // namespace

std::optional<Vec2> clipRay(const Ray& ray, float maxDistance, const Bounds& box) {
    // Starting at 0 makes a ray that begins inside the box enter at 0. A box from 2 to 4 straight
    // ahead gives (2, 3) when the ray may go only 3.
    float enter = 0, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - ray.origin[axis], high = box.max[axis] - ray.origin[axis];
        // A ray along the slab is either within it all the way or never, and dividing would give
        // no useful distance.
        if (std::abs(ray.direction[axis]) < 1e-9f) {
            if (low > 0 || high < 0) return {};
            continue;
        }
        const float a = low / ray.direction[axis], b = high / ray.direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave) return {};
    }
    return Vec2(enter, leave);
}

RayCull::RayCull(const Ray& ray, float margin) {
    const float widened = margin + 1e-3f;
    for (int axis = 0; axis < 3; ++axis) {
        // The sign bit tells -0 from 0, and so agrees with the sign of the infinity that the next
        // line makes of it.
        side_[axis] = std::signbit(ray.direction[axis]);
        inverse_[axis] = 1 / ray.direction[axis];
        // For a ray from 0 along +X with margin 0.5, nearFrom_ is 0.501 and farFrom_ is -0.501. A
        // box from 2 to 4 is then entered at 1.499 and left at 4.501.
        const float back = side_[axis] ? widened : -widened;
        nearFrom_[axis] = ray.origin[axis] - back;
        farFrom_[axis] = ray.origin[axis] + back;
    }
}

Solid Solid::capsule(const Pose& pose, float radius, float height) {
    // A radius of 0.5 and a height of 2 leave a core reaching 0.5 each way. A height below twice
    // the radius gives a sphere.
    return {pose, {0, std::max(height * 0.5f - radius, 0.f), 0}, radius};
}

Solid Solid::of(std::shared_ptr<const Surface> surface, const Pose& pose, Vec3 scale) {
    // Queries divide by the scale, so a zero or negative component is raised to 0.0001.
    return {.pose = pose, .surface = std::move(surface), .scale = glm::max(scale, Vec3(1e-4f))};
}

Bounds Solid::localBounds() const {
    if (surface) return {surface->bounds().min * scale, surface->bounds().max * scale};
    return {-core - radius, core + radius};
}

Bounds Solid::bounds() const {
    const Mat4 matrix = composeMatrix(pose.position, pose.rotation);
    // The rounding is added after turning the core, since it is the same in every direction; a
    // turned sphere keeps its tight box.
    return surface ? localBounds().transformed(matrix) : Bounds{-core, core}.transformed(matrix).grown(radius);
}

bool Solid::touchesSphere(Vec3 center, float sphereRadius) const {
    const Vec3 p = pose.inverseTransformPoint(center);
    if (!surface) return distance(p, glm::clamp(p, -core, core)) <= radius + sphereRadius;
    bool touches = false;
    const auto test = [&](const Triangle& t) {
        touches = touches || distance(p, closestOnTriangle(scaled(t, scale), p)) <= sphereRadius;
    };
    // A large sphere spans thousands of triangles, and mostly stands on one of them.
    for (float reach = std::min(sphereRadius, 1.5f);; reach = std::min(sphereRadius, 3 * reach)) {
        // Only the searched region grows; each triangle is tested against the full radius. For a
        // radius of 10 the reaches are 1.5, 4.5 and 10, and the last one settles a miss.
        surface->visitInside({(p - reach) / scale, (p + reach) / scale}, std::ref(test));
        if (touches || !(reach < sphereRadius)) return touches;
    }
}

std::optional<Impact> Solid::sweep(const Ray& ray, float sphereRadius, float maxDistance) const {
    // Turning keeps the direction's length at 1, so the distance needs no conversion on the way
    // back.
    const Ray local{pose.inverseTransformPoint(ray.origin), glm::conjugate(pose.rotation) * ray.direction};
    const auto hit = sweepLocally(*this, local, sphereRadius, maxDistance);
    if (!hit) return {};
    return Impact{pose.transformPoint(hit->point), pose.rotation * hit->normal, hit->distance};
}

void Solid::visitTriangles(const Bounds& region, const TriangleVisitor& visit) const {
    if (!surface) return visitBox(pose, core + radius, visit);
    const Mat4 matrix = composeMatrix(pose.position, pose.rotation, scale);
    const auto place = [&](const Triangle& t) {
        visit({Vec3(matrix * Vec4(t[0], 1)), Vec3(matrix * Vec4(t[1], 1)), Vec3(matrix * Vec4(t[2], 1))});
    };
    // The region becomes an upright box in the surface's space, which may take in some triangles
    // outside the original region.
    surface->visitInside(region.transformed(inverse(matrix)), std::ref(place));
}

}  // namespace umber
