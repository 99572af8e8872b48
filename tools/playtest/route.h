#pragma once

#include "engine/math/math.h"
#include "engine/nav/nav.h"

namespace umber {
class Object;
}

namespace umber::playtest {

/// The way across the navigation mesh to a goal, a corner at a time, as a player follows it with the stick.
class Route {
public:
    /// Plans again once the route is older than `maxAge` seconds, or the goal has moved.
    explicit Route(float maxAge) : maxAge_(maxAge) {}

    /// The next point to head for from `from`, `elapsed` seconds after the last question.
    Vec3 next(Vec3 from, Vec3 to, float elapsed);
    /// Has the next question plan afresh.
    void replan() { age_ = kInfinity; }

private:
    float maxAge_;
    float age_ = kInfinity;
    Vec3 goal_;
    NavPath path_;
};

/// The tilt of the movement stick that walks toward `way` as the camera `view` looks; none for no way.
Vec2 tiltToward(const Object& view, Vec3 way);

}  // namespace umber::playtest
