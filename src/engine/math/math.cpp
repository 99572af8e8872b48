/*
 * Vector, angle and rotation helpers that the rest of the engine's maths builds on. Angle
 * functions reduce a difference to the shortest turn through wrap and deltaAngle, then reuse the
 * plain number versions. Templates hold the logic shared by the overloads, and degenerate input
 * such as a zero vector mostly falls back to zero, the identity or the unchanged value. Nothing is
 * stored here; damping keeps its state in the caller's velocity.
 */
#include "engine/math/math.h"

namespace umber {
namespace {

constexpr float kShortestLength = 1e-5f;

template <class V>
V normalizedOrZero(V v) {
    const float size = length(v);
    return size > kShortestLength ? v / size : V(0);
}

template <class V>
V limited(V v, float maxLength) {
    const float size = length(v);
    return size > maxLength ? v * (maxLength / size) : v;
}

// Steps the exact solution of a critically damped spring, so a long frame does not make it
// unstable.
template <class T>
T damped(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return from;
    // The floor keeps omega finite when smoothTime is zero.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = from - to;
    const T drift = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - drift * omega) * decay;
    const T remaining = (offset + drift) * decay;
    // A negative dot product means the step passed the target, so it stops there and drops its
    // velocity.
    if (dot(offset, remaining) < 0) {
        velocity = T(0);
        return to;
    }
    return to + remaining;
}

// Near vertical, a cross product with up would almost vanish, so forward takes its place.
Vec3 anyPerpendicular(Vec3 unit) { return normalized(cross(std::abs(unit.y) < 0.99f ? kUp : kForward, unit)); }

}  // namespace

float smoothStep(float a, float b, float value) {
    const float t = inverseLerp(a, b, value);
    return t * t * (3 - 2 * t);
}

float wrap(float value, float period) {
    const float wrapped = value - std::floor(value / period) * period;
    // A tiny negative value can round up to the period itself, which belongs at 0.
    return wrapped >= 0 && wrapped < period ? wrapped : 0;
}

// With a peak of 3, a value of 4 gives 3 - |4 - 3| = 2.
float pingPong(float value, float peak) { return peak - std::abs(wrap(value, 2 * peak) - peak); }

// From 350 to 10 the difference of -340 wraps to 20; the reverse gives 340, then -20. A half turn
// comes out as 180, not -180.
float deltaAngle(float from, float to) {
    const float turn = wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: from 350 to 10 it ends at 370.
float lerpAngle(float from, float to, float t) { return from + deltaAngle(from, to) * clamp01(t); }

Vec2 normalized(Vec2 v) { return normalizedOrZero(v); }
Vec3 normalized(Vec3 v) { return normalizedOrZero(v); }
Vec2 clampLength(Vec2 v, float maxLength) { return limited(v, maxLength); }
Vec3 clampLength(Vec3 v, float maxLength) { return limited(v, maxLength); }

Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
    const float squared = squaredLength(normal);
    // Dividing by the squared length lets the normal have any length but nearly zero.
    return squared < std::numeric_limits<float>::epsilon() ? v : v - normal * (dot(v, normal) / squared);
}

float angleBetween(Vec3 a, Vec3 b) {
    if (squaredLength(a) * squaredLength(b) < 1e-30f) return 0;
    // Both arguments grow with the two lengths, so neither vector need be normalized, and atan2
    // stays precise near 0 and 180 where an arc cosine does not.
    return degrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

float signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = angleBetween(from, to);
    return dot(axis, cross(from, to)) < 0 ? -angle : angle;
}

float yawOf(Vec3 direction) { return degrees(std::atan2(direction.x, direction.z)); }

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float moveTowardsAngle(float from, float to, float maxStep) {
    const float turn = deltaAngle(from, to);
    // Arrival returns `to` as given, so the number may jump by a full turn: from 350 to 10, a step
    // of 5 gives 355 and a step of 30 gives 10.
    return std::abs(turn) <= maxStep ? to : moveTowards(from, from + turn, maxStep);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float gap = distance(from, to);
    return gap == 0 || gap <= maxStep ? to : from + (to - from) * (maxStep / gap);
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float gap = angleBetween(from, to);
    return gap == 0 || gap <= maxDegrees ? to : slerp(from, to, maxDegrees / gap);
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return damped(from, to, velocity, smoothTime, deltaTime);
}

float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    // Aims at the equivalent of `to` nearest `from`, so the result can leave 0..360.
    return damped(from, from + deltaAngle(from, to), velocity, smoothTime, deltaTime);
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return damped(from, to, velocity, smoothTime, deltaTime);
}

Quat euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(radians(yaw), kUp) * glm::angleAxis(radians(pitch), kRight) *
           glm::angleAxis(radians(roll), kForward);
}

Vec3 toEuler(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = length(flattened(forward));
    // Looking straight up or down, yaw and roll turn about one axis; the whole turn is reported as yaw.
    const bool vertical = level < 1e-4f;
    const float pitch = std::atan2(-forward.y, level);
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    // Both heights carry the same cosine of pitch, which cancels in atan2.
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    // Without the snap, rounding noise just below zero could read as almost 360.
    const auto inRange = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : wrap(degrees(angle), 360); };
    return {inRange(pitch), inRange(yaw), inRange(roll)};
}

Quat axisAngle(Vec3 axis, float angle) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(radians(angle), unit);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = normalized(cross(up, z));
    // When up is parallel to the view, a world axis not along it supplies the right-hand side.
    if (x == Vec3(0)) x = normalized(projectOnPlane(std::abs(z.x) < 0.99f ? kRight : kForward, z));
    return glm::normalize(glm::quat_cast(Mat3(x, cross(z, x), z)));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = normalized(from);
    const Vec3 b = normalized(to);
    const float cosine = dot(a, b);
    // For opposite directions both parts of the quaternion below vanish, so any perpendicular axis
    // serves for the half turn.
    if (cosine < -0.999999f) return axisAngle(anyPerpendicular(a), 180);
    // Normalizing this sum gives the half-angle quaternion without trigonometry; a zero input
    // yields the identity.
    return glm::normalize(Quat(1 + cosine, cross(a, b)));
}

Quat lerp(Quat a, Quat b, float t) {
    t = clamp01(t);
    // A quaternion and its negative are the same rotation, so flipping the sign takes the shorter
    // way.
    return glm::normalize(a * (1 - t) + b * (dot(a, b) < 0 ? -t : t));
}

Quat slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, clamp01(t))); }

float angleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    return degrees(2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

// The dot product is the cosine of half the angle, so this allows about 0.16 degrees.
bool nearlyEqual(Quat a, Quat b) { return std::abs(dot(a, b)) > 0.999999f; }

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace umber
