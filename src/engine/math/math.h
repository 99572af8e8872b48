#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +X right, +Y up, +Z forward. Positive yaw turns right, positive pitch looks down.
// Angles are in degrees unless a name says otherwise, and every blend clamps its factor to 0..1.
namespace umber {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;  ///< The identity by default.
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

using glm::cross;
using glm::degrees;
using glm::distance;
using glm::dot;
using glm::inverse;
using glm::length;
using glm::radians;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline float clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
/// Where `value` lies between `a` and `b`, as 0..1.
inline float inverseLerp(float a, float b, float value) { return a == b ? 0 : clamp01((value - a) / (b - a)); }
/// Like inverseLerp, eased at both ends.
float smoothStep(float a, float b, float value);
/// Wraps `value` into 0..period, negative values included.
float wrap(float value, float period);
/// Runs from 0 to `peak` and back as `value` grows.
float pingPong(float value, float peak);
/// The shortest turn from one angle to another, -180..180.
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);

inline float squaredLength(Vec3 v) { return dot(v, v); }
inline bool nearlyEqual(Vec3 a, Vec3 b) { return squaredLength(a - b) < 1e-10f; }
/// The vector with its height removed.
inline Vec3 flattened(Vec3 v) { return {v.x, 0, v.z}; }
/// Zero for a length of 1e-5 or less.
Vec2 normalized(Vec2 v);
Vec3 normalized(Vec3 v);
Vec2 clampLength(Vec2 v, float maxLength);
Vec3 clampLength(Vec3 v, float maxLength);
Vec3 projectOnPlane(Vec3 v, Vec3 normal);
float angleBetween(Vec3 a, Vec3 b);
/// Positive when the turn from `from` to `to` is clockwise as seen from the tip of `axis`.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The heading of a direction, -180..180, with 0 along +Z.
float yawOf(Vec3 direction);

/// These land exactly on the target.
float moveTowards(float from, float to, float maxStep);
float moveTowardsAngle(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);

/// Critically damped approach that takes about `smoothTime` seconds. The caller keeps `velocity` between calls.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// Applied in the order roll (Z), pitch (X), yaw (Y).
Quat euler(float pitch, float yaw, float roll);
inline Quat euler(Vec3 angles) { return euler(angles.x, angles.y, angles.z); }
/// Pitch, yaw and roll, each in 0..360.
Vec3 toEuler(Quat rotation);
Quat axisAngle(Vec3 axis, float angle);
/// The identity for a zero direction.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat fromToRotation(Vec3 from, Vec3 to);
Quat lerp(Quat a, Quat b, float t);
Quat slerp(Quat a, Quat b, float t);
float angleBetween(Quat a, Quat b);
bool nearlyEqual(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

}  // namespace umber
