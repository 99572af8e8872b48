/*
 * Checks that the route line follows the baked road, keeps its last way when its start is off the
 * road, and is hidden together with its holder. The fixture puts the start on the west arm of the
 * L and the goal near the east end of the north arm. It then runs five frames, so each test begins
 * with a finished line.
 */
#include "game/vehicles/driving/route_line.h"

#include "engine/nav/nav_mesh.h"
#include "engine/render/line_renderer.h"
#include "support/physics_test.h"

namespace umber {
namespace {

/// A yard with an L of road: down the west side, then across the north.
class RouteLineTest : public PhysicsTest {
protected:
    RouteLineTest() {
        NavSource source;
        source.solids.push_back(floor(120).get<Collider>()->solid());
        source.volumes = {NavVolume::box("Road", {-40, 0, 0}, {8, 4, 100}),
                          NavVolume::box("Road", {-20, 0, 46}, {48, 4, 8})};
        place("Map", {}).add<NavSurface>(NavMesh::bake(source));
        Object& goal = place("Goal", {0, 0, 46});
        Object& holder = place("Route", {});
        Object& start = holder.addChild("RouteStart");
        start.setPosition({-40, 0, -20});
        route = &start.add<DrawMapPathDemo>();
        route->Target = goal;
        // The line is hung under the start here, but has moved up beside it by the time the last
        // test looks.
        route->line = start.addChild("Line").add<LineRenderer>();
        runFrames(5);
    }

    DrawMapPathDemo* route = nullptr;
};

TEST_F(RouteLineTest, TheLineFollowsTheRoadAndKeepsTheLastWayWhenHeStraysOffIt) {
    // A copy, because the line's own points are rewritten when it finds a new way.
    const std::vector<Vec3> onRoad = route->line->points;
    ASSERT_GE(onRoad.size(), 3u) << "round the corner of the L";
    EXPECT_NEAR(onRoad.back().z, 46, 1);
    for (const Vec3& point : onRoad) EXPECT_NEAR(point.y, route->lift, 0.3f);

    route->object().setPosition({0, 0, -20});  // Off the road.
    runFrames(5);
    EXPECT_EQ(route->line->points, onRoad);

    route->object().setPosition({-40, 0, 20});
    runFrames(5);
    EXPECT_NE(route->line->points, onRoad) << "back on the road it looks again";
    EXPECT_NEAR(route->line->points.front().z, 20, 1) << "from where he stands now";
}

TEST_F(RouteLineTest, HidingTheRouteHidesWhatHoldsIt) {
    route->Active(false);
    EXPECT_FALSE(route->object().parent()->isActive());
    route->Active(true);
    EXPECT_TRUE(route->object().parent()->isActive());
    EXPECT_EQ(route->line->object().parent(), route->object().parent()) << "the line hangs beside its start";
}

}  // namespace
}  // namespace umber
