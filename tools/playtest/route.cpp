#include "route.h"

#include "engine/scene/object.h"

namespace umber::playtest {
namespace {

constexpr float kCorner = 1.2f;     ///< Metres, across the ground, at which a corner counts as passed.
constexpr float kGoalMoved = 3;     ///< Metres that the goal may move before the route is planned again.

}  // namespace

Vec3 Route::next(Vec3 from, Vec3 to, float elapsed) {
    age_ += elapsed;
    if (age_ > maxAge_ || distance(to, goal_) > kGoalMoved) {
        age_ = 0;
        goal_ = to;
        nav::findPath(from, to, kAllAreas, path_);
    }
    std::vector<Vec3>& corners = path_.corners;
    while (!corners.empty() && distance(flattened(corners.front()), flattened(from)) < kCorner)
        corners.erase(corners.begin());
    return corners.empty() ? to : corners.front();
}

Vec2 tiltToward(const Object& view, Vec3 way) {
    if (way == Vec3()) return Vec2(0);
    const float yaw = radians(signedAngle(flattened(view.forward()), way, kUp));
    return {std::sin(yaw), std::cos(yaw)};
}

}  // namespace umber::playtest
