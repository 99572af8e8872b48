#include "game/vehicles/driving/route_line.h"

#include "engine/render/line_renderer.h"

namespace umber {
namespace {

/// Metres within which a road point must lie for a search to start.
constexpr float kRoadReach = 2;
/// Metres from a target off the road within which the route ends on the road instead.
constexpr float kTargetReach = 40;

}  // namespace

void DrawMapPathDemo::Active(bool value) {
    if (value) {
        RoadArea = nav::areaMask("Road");
        counter = 0;
        if (line && line->object().parent() != object().parent())
            line->object().setParent(object().parent(), Keep::LocalPose);
    }
    if (Object* holder = object().parent()) holder->setActive(value);
}

void DrawMapPathDemo::onFrame() {
    ++counter;
    if (!Target || counter <= waitTime) return;
    counter = 0;
    if (!nav::sample(object().position(), kRoadReach, RoadArea)) {
        show(aa);
        return;
    }
    const Vec3 goal = nav::sample(Target->position(), kTargetReach, RoadArea).value_or(Target->position());
    nav::findPath(object().position(), goal, RoadArea, path);
    show(path.corners);
    if (!path.corners.empty()) aa = path.corners;
}

void DrawMapPathDemo::show(std::span<const Vec3> corners) {
    totalPositions = int(corners.size());
    if (!line || corners.size() < 2) return;
    line->points.assign(corners.begin(), corners.end());
    for (Vec3& point : line->points) point.y += lift;
}

}  // namespace umber
