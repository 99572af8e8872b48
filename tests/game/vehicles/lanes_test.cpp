/*
 * Runs small maps of traffic lanes and checks the shape of a lane's curve, what blocks the stretch
 * ahead, when a car may pass into another lane, and how cars drive and spawn. Most tests gather
 * roads in a plain map; start() then copies it into the manager, makes it active and registers the
 * player as the watcher. From there lanes are reached through lane(), which reads the manager's
 * copy, so roads and joins have to be complete before start().
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "game/vehicles/lanes/lane_bezier.h"
#include "game/vehicles/lanes/lane_car.h"
#include "game/vehicles/lanes/traffic_lane_manager.h"
#include "support/engine_test.h"

namespace umber {
namespace {

using Manager = TrafficLaneManager;
using Block = Manager::BlockageType;

// The object's own position is the curve's start. The caches are filled last, once the end and the
// control points are in place.
LaneBezierHandler& addCurve(Vec3 start, Vec3 end, std::vector<Vec3> controls = {}) {
    Object& lane = Object::create("Lane");
    lane.setPosition(start);
    auto& curve = lane.add<LaneBezierHandler>();
    curve.EndPoint = lane.addChild("End");
    curve.EndPoint->setPosition(end);
    for (const Vec3 at : controls) {
        Object& point = lane.addChild("Bezier");
        point.setPosition(at);
        curve.BezierPoints.emplace_back(point);
    }
    curve.UpdateCachedPoints();
    curve.CacheDirections();
    return curve;
}

TEST(LaneCurve, ShapesLengthsAndHeadings) {
    Engine engine;
    LaneBezierHandler& straight = addCurve({0, 0, 0}, {0, 0, 100});
    EXPECT_FLOAT_EQ(straight.GetLength(10), 100);
    EXPECT_EQ(straight.GetPosition(1.5f, true), Vec3(0, 0, 150));  // A straight lane goes on past its end.

    LaneBezierHandler& bend = addCurve({0, 0, 0}, {100, 0, 100}, {{0, 0, 100}});
    EXPECT_EQ(bend.GetPosition(0, true), Vec3(0));
    EXPECT_EQ(bend.GetPosition(1, true), Vec3(100, 0, 100));
    EXPECT_NEAR(distance(bend.GetPosition(1.5f, true), Vec3(100, 0, 100)), 0, 1e-3f);  // A curve stops there.
    // Halfway along, a quadratic curve weighs its three points 1/4, 1/2 and 1/4, so x is 100 / 4 =
    // 25. With false, x is 50, halfway on the straight line between the ends.
    EXPECT_NEAR(bend.GetPosition(0.5f, true).x, 25, 1e-3f);
    EXPECT_NEAR(bend.GetPosition(0.5f, false).x, 50, 1e-3f);

    // The length leaves out the last tenth and is kept, however it is asked for later.
    const float chords = Bezier::GetLength(Vec3(0), Vec3(0, 0, 100), Vec3(100, 0, 100), 10);
    EXPECT_FLOAT_EQ(bend.GetLength(10), chords);
    EXPECT_FLOAT_EQ(bend.GetLength(1000), chords);
    EXPECT_LT(chords, 150);

    // The same bend written as a cubic: each new control lies two thirds of the way from an end to
    // the old control (0, 0, 100), hence 66.6667 and 33.3333. Both forms trace the same points.
    LaneBezierHandler& cubic = addCurve({0, 0, 0}, {100, 0, 100}, {{0, 0, 66.6667f}, {33.3333f, 0, 100}});
    EXPECT_NEAR(distance(cubic.GetPosition(0.5f, true), bend.GetPosition(0.5f, true)), 0, 0.01f);

    // Headings are the six kept ones, picked with halves to the even neighbour.
    for (const auto& [t, k] : std::vector<std::pair<float, int>>{{0.1f, 0}, {0.3f, 2}, {0.5f, 2}, {0.7f, 4}, {2, 5}})
        EXPECT_EQ(bend.GetDirection(t), bend.CachedDir[std::size_t(k)]) << t;
    // Index 5 is also what t = 2 gets, since 2 * 5 = 10 is held at the last entry. The curve
    // arrives there along +x, so this heading turns forward into right.
    EXPECT_GT(glm::dot(bend.CachedDir[5] * kForward, kRight), 0.99f);
}

/// A map of straight lanes, each on a road of its own unless told otherwise, and cars as plain records.
struct LaneTraffic : EngineTest {
    Manager& manager = Object::create("Traffic").add<Manager>();
    Object& player = Object::create("Player");
    Manager::MapTrafficData map;

    LaneTraffic() { player.setPosition({500, 0, 0}); }

    int addRoad(Vec3 start, Vec3 end, int intersection = -1) {
        Manager::Road road;
        road.IntersectionID = intersection;
        addLaneTo(road, start, end, int(map.RoadData.size()));
        map.RoadData.push_back(road);
        return int(map.RoadData.size()) - 1;
    }
    static void addLaneTo(Manager::Road& road, Vec3 start, Vec3 end, int id) {
        Manager::Lane lane;
        lane.Bezier = addCurve(start, end);
        lane.RoadID = id;
        road.Lanes.push_back(lane);
        road.LaneCount = int(road.Lanes.size());
    }
    void join(int from, int to) {
        Manager::Lane& lane = map.RoadData[std::size_t(from)].Lanes[0];
        lane.JointLanes.push_back({to, 0});
        lane.JointLaneCount = int(lane.JointLanes.size());
    }
    void start() {
        map.RoadCount = int(map.RoadData.size());
        manager.TrafficData = {map};
        manager.SetActiveMap(0);
        manager.AddMonitoredTransform(player);
    }
    Manager::Lane& lane(int road, int index = 0) {
        return manager.ActiveMapTrafficData()->RoadData[std::size_t(road)].Lanes[std::size_t(index)];
    }
    // VehicleID is the record's index in CarObjects and ties it to the lane's entry. The lane's
    // count and the manager's total are kept apart from the lists, so they are raised by hand. Use
    // the returned reference at once, before the lane's list changes.
    Manager::AIVehicleLaneData& addCar(int road, float progress, float speed = 1) {
        CarData& car = manager.CarObjects.emplace_back();
        car.VehicleObj = Object::create("Car");
        Manager::Lane& onto = lane(road);
        onto.ActiveAIVehicles.push_back(
            {.VehicleID = int(manager.CarObjects.size()) - 1, .VehicleProgress = progress, .VehicleSpeed = speed});
        ++onto.TotalActiveAIVehicles;
        ++manager.TotalAIVehicles;
        return onto.ActiveAIVehicles.back();
    }
};

TEST_F(LaneTraffic, WhoBlocksTheStretchAhead) {
    const int road = addRoad({0, 0, 0}, {0, 0, 100});
    const int next = addRoad({0, 0, 100}, {0, 0, 200});
    join(road, next);
    start();
    // Marking this car as held up by the player shows whether its reason is handed down the queue;
    // otherwise a car ahead would read as AI.
    addCar(road, 0.5f).LastBlockageReason = Block::Player;
    EXPECT_EQ(manager.GetTrafficBlockState(lane(road), 0.5f, 0.6f), Block::None);       // On the edge: free.
    EXPECT_EQ(manager.GetTrafficBlockState(lane(road), 0.4f, 0.5001f), Block::Player);  // The queue waits for him.
    manager.CarObjects[0].IsOnRoad = false;
    EXPECT_EQ(manager.GetTrafficBlockState(lane(road), 0.4f, 0.6f), Block::None);  // A loose car blocks nobody.

    // A window past the lane's end looks at the start of the next lane, over the gap measured there.
    addCar(next, 0.05f);
    // From 0.95 the window crosses the join and meets the car at 0.05; from 0.8 it falls short of
    // it.
    EXPECT_EQ(manager.IsVehicleInProgress(lane(road), 0.95f, 1, 1), Block::AI);
    EXPECT_EQ(manager.IsVehicleInProgress(lane(road), 0.8f, 1, 1), Block::None);
    EXPECT_EQ(manager.IsVehicleInProgress(lane(road), 0.95f, 2, 1), Block::None);  // Far cars only see their own lane.
}

// Each row asks from progress 0.5, which is z 50 here. The player counts at z 55 but not at z 70,
// and half a unit off the middle but not 3 units off. The second row changes just the band, and
// band 1 passes over him.
TEST_F(LaneTraffic, ThePlayerInTheLaneStopsOnlyNearCars) {
    const int road = addRoad({0, 0, 0}, {0, 0, 100});
    start();
    for (const auto& [at, band, expected] :
         std::vector<std::tuple<Vec3, int, Block>>{{{0.5f, 0, 55}, 0, Block::Player},
                                                   {{0.5f, 0, 55}, 1, Block::None},
                                                   {{3, 0, 55}, 0, Block::None},     // Beside the lane.
                                                   {{0, 0, 70}, 0, Block::None},     // Beyond the window.
                                                   {{0, 0, 45}, 0, Block::None}}) {  // Behind the car.
        player.setPosition(at);
        EXPECT_EQ(manager.IsVehicleInProgress(lane(road), 0.5f, band, 1), expected) << at.x << " " << at.z;
    }
}

TEST_F(LaneTraffic, JoiningRoadsAndCrossings) {
    const int road = addRoad({0, 0, 0}, {0, 0, 100});
    Manager::Road crossing;
    crossing.IntersectionID = 7;
    for (int i = 0; i < 3; ++i) addLaneTo(crossing, {float(i) * 4, 0, 100}, {float(i) * 4, 0, 120}, 1);
    crossing.Lanes[0].WaitForClearIntersection = true;
    crossing.Lanes[1].WaitForClearIntersection = true;
    crossing.Lanes[2].DontWaitForThisLane = true;
    map.RoadData.push_back(crossing);
    // A second road with the same IntersectionID. Closing goes by that ID, so this one, at index
    // 2, has to close along with the first.
    Manager::Road twin = crossing;
    map.RoadData.push_back(twin);
    start();
    const Manager::AIVehicleLaneData leaving{.VehicleProgress = 1};
    EXPECT_TRUE(manager.CanJoinLane(lane(1, 0), leaving, 0.1f, true));

    Manager::Lane& other = lane(1, 1);
    // No car record stands behind this number: the wait at a crossing goes by the lane's count,
    // not by the list of cars.
    other.TotalActiveAIVehicles = 1;
    EXPECT_FALSE(manager.CanJoinLane(lane(1, 0), leaving, 0.1f, true));  // It waits for the other marked lane.
    EXPECT_TRUE(manager.CanJoinLane(lane(1, 2), leaving, 0.1f, true));   // This one never waits.
    other.TotalActiveAIVehicles = 0;
    lane(1, 2).TotalActiveAIVehicles = 1;
    EXPECT_TRUE(manager.CanJoinLane(lane(1, 0), leaving, 0.1f, true));  // Nor is it waited for.

    manager.CloseIntersection(7);
    EXPECT_TRUE(manager.ActiveMapTrafficData()->RoadData[2].RoadClosed);
    // A closed road outranks the lane's exemption: the lane that never waits is refused as well.
    EXPECT_FALSE(manager.CanJoinLane(lane(1, 2), leaving, 0.1f, true));
    EXPECT_FALSE(manager.ActiveMapTrafficData()->RoadData[std::size_t(road)].RoadClosed);
    manager.ResetAllClosedRoads();
    EXPECT_TRUE(manager.CanJoinLane(lane(1, 2), leaving, 0.1f, true));
}

TEST_F(LaneTraffic, CarsRunOnQueueAndPassIntoTheNextLane) {
    const int first = addRoad({0, 0, 0}, {0, 0, 150});
    const int second = addRoad({0, 0, 150}, {0, 0, 300});
    const int deadEnd = addRoad({50, 0, 0}, {50, 0, 30});
    join(first, second);
    start();
    // At 0.9 of 150 the car has 15 units left, which take 1 s at full speed, 15 units a second. Of
    // the 1.2 s run, 0.2 s remain for the next lane: 15 * 0.2 / 150 = 0.02.
    addCar(first, 0.9f);
    addCar(deadEnd, 0.5f);
    runFor(1.2f);
    ASSERT_EQ(lane(second).TotalActiveAIVehicles, 1);
    EXPECT_EQ(lane(first).TotalActiveAIVehicles, 0);
    EXPECT_FLOAT_EQ(lane(second).ActiveAIVehicles[0].VehicleSpeed, 1);  // It keeps its speed into the new lane.
    EXPECT_NEAR(lane(second).ActiveAIVehicles[0].VehicleProgress, 15 * 0.2f / 150, 0.01f);

    // A car blocked mid-lane stops at once, and once free creeps on at about 0.2 for good.
    Manager::AIVehicleLaneData& blocker = addCar(second, 0.5f, 0);
    // The wait of 100 s outlasts the 9 s still to run, so its speed of 0 is not worked out anew.
    blocker.TimeUntilNextProgressCheck = 100;  // It stands still.
    runFor(6);
    const Manager::AIVehicleLaneData& follower = lane(second).ActiveAIVehicles[0];
    EXPECT_EQ(follower.VehicleSpeed, 0);
    EXPECT_LT(follower.VehicleProgress, 0.5f);
    lane(second).ActiveAIVehicles[1].VehicleProgress = 0.99f;
    runFor(3);
    EXPECT_GT(lane(second).ActiveAIVehicles[0].VehicleSpeed, 0.19f);
    EXPECT_LT(lane(second).ActiveAIVehicles[0].VehicleSpeed, 0.22f);

    // At a dead end it stays for good.
    const Manager::AIVehicleLaneData& stuck = lane(deadEnd).ActiveAIVehicles[0];
    EXPECT_EQ(stuck.VehicleProgress, 1);
    EXPECT_EQ(stuck.VehicleSpeed, 0);
}

// The set-up of start() is repeated here without AddMonitoredTransform, the one step this test
// leaves out.
TEST_F(LaneTraffic, WithoutAWatcherNothingMoves) {
    const int road = addRoad({0, 0, 0}, {0, 0, 100});
    map.RoadCount = 1;
    manager.TrafficData = {map};
    manager.SetActiveMap(0);
    addCar(road, 0.2f);
    runFor(1);
    EXPECT_EQ(lane(road).ActiveAIVehicles[0].VehicleProgress, 0.2f);
}

// A scene played after a mission ran with the traffic's physics step, and its cars and guns behaved otherwise.
TEST_F(LaneTraffic, TheFinerPhysicsStepLastsOnlyAsLongAsTheTraffic) {
    const float before = time::step();
    EXPECT_NE(before, 0.02f);  // the fixture's manager has set its own
    // The manager puts back the step it found. The fixture's reference to it is dead from here on,
    // so the test makes another manager below.
    destroyNow(manager.object());
    EXPECT_EQ(time::step(), 0.02f);

    time::setStep(0.015f);  // one set by hand outlives a manager too
    Object& again = Object::create("Traffic");
    again.add<Manager>();
    EXPECT_EQ(time::step(), before);
    destroy(again);
    runFrames();
    EXPECT_EQ(time::step(), 0.015f);
}

TEST_F(LaneTraffic, SpawningKeepsClearOfCrossingsAndThePlayer) {
    const Template car{"Car", [](Object& root) {
                           root.add<RigidBody>(1000).setKinematic(true);
                           auto& parts = root.add<VehicleRefData>();
                           parts.Rigidbody = root.get<RigidBody>();
                           parts.CarHandlerScript = root.add<AICarHandler>();
                           parts.HazardLightsOff = root.addChild("Off");
                           parts.HazardLightsOn = root.addChild("On");
                       }};
    manager.CarTemplates = {car};
    addRoad({0, 0, 0}, {0, 0, 100}, 3);
    addRoad({200, 0, 0}, {200, 0, 100});
    start();
    player.setPosition({200, 0, -50});
    // The attempts take turns: road 0 belongs to crossing 3, and road 1 starts 50 units from the
    // player. Neither gets a car, while at 250 units a single attempt succeeds.
    for (int attempt = 0; attempt < 20; ++attempt) manager.SpawnRandomTrafficVehicle(attempt % 2, 0);
    EXPECT_EQ(manager.TotalAIVehicles, 0);

    player.setPosition({200, 0, -250});
    manager.SpawnRandomTrafficVehicle(1, 0);
    ASSERT_EQ(manager.TotalAIVehicles, 1);
    EXPECT_EQ(manager.MaxRaycastsPerFrame, 1);
    ASSERT_TRUE(manager.CarObjects[0].CarHandler);
    // The handler keeps the address of its car record, so the record has to stay in the same place
    // for as long as the car lives.
    EXPECT_EQ(manager.CarObjects[0].CarHandler->SelfCarData, &manager.CarObjects[0]);
    EXPECT_EQ(manager.CarObjects[0].VehicleObj->position(), manager.DespawnCarPosition);  // Far off: parked away.
}

TEST_F(LaneTraffic, AKnockIgnoresTheNextOnesOnlyBriefly) {
    auto& handler = Object::create("Car").add<AICarHandler>();
    Object& off = handler.object().addChild("Off");
    Object& on = handler.object().addChild("On");
    // Called while neither light object is assigned yet, so the handler has to cope with empty
    // references.
    handler.SetHazardLights(false);
    handler.HazardLights_Disabled = off;
    handler.HazardLights_Enabled = on;
    handler.ImpactCooldown = 0.1f;
    runFor(0.2f);
    EXPECT_EQ(handler.ImpactCooldown, 0);

    handler.SetHazardLights(true);
    // The two lights swap places instead of being hidden: the one that shows sits at HLOrigPos,
    // the other at HLMovedPos.
    EXPECT_EQ(on.localPosition(), handler.HLOrigPos);
    EXPECT_EQ(off.localPosition(), handler.HLMovedPos);
    handler.ImpactCooldown = 0.1f;
    runFor(0.6f);
    EXPECT_EQ(handler.ImpactCooldown, 0);
    EXPECT_TRUE(handler.IsHLEnabled);  // It has flashed once.
}

}  // namespace
}  // namespace umber
