/*
 * Generates whole maps and holds them against the layouts they were built from. The fixture's
 * helpers probe the placed scenery with rays, spheres and nav paths, and the map tests feed them
 * points from the plan, so a layout and its geometry cannot drift apart unnoticed. A map has to be
 * loaded before a helper is called, since the helpers query the physics and nav worlds rather than
 * the plan. The last tests cover what outlives a map: the mini-map texture, the meshes and a
 * change of graphics context.
 */
#include "content/maps/map.h"

#include "content/maps/city/city.h"
#include "content/maps/city/city_layout.h"
#include "content/maps/docks/docks_layout.h"
#include "content/maps/island/island_layout.h"
#include "content/maps/map_builder.h"
#include "engine/nav/nav.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/gl.h"
#include "engine/render/picture.h"
#include "game/core/layers.h"
#include "support/engine_test.h"

namespace umber::content {
namespace {

std::string describe(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

class MapTest : public EngineTest {
protected:
    Object& load(MapId id) { return placeMap(*generateMap(id)); }

    static std::optional<RayHit> groundBelow(Vec3 point) {
        return physics::raycast(point, -kUp, kInfinity, layers::kScenery);
    }
    static bool isFree(Vec3 center, float radius) {
        return physics::overlapSphere(center, radius, layers::kScenery).empty();
    }

    // Starts one unit up, so a point lying exactly on a surface still finds it. With no scenery
    // below, it gives "nothing" instead of failing.
    static std::string tagUnder(Vec3 point) {
        const auto hit = groundBelow(point + kUp);
        return hit ? hit->object->tag() : "nothing";
    }

    /// Somebody put there stands on the ground, in nothing, and can walk to `hub`.
    static void expectStandable(Vec3 spot, Vec3 hub, AreaMask areas = kAllAreas) {
        SCOPED_TRACE(describe(spot));
        const auto ground = groundBelow(spot + kUp);
        // Leaves only this helper, so the remaining spots of a list are still tried.
        ASSERT_TRUE(ground);
        EXPECT_NEAR(ground->point.y, spot.y, 0.5f);
        // The sphere reaches from 0.5 to 1.3 above the ground, so it meets walls and furniture but
        // neither the ground itself nor a low step.
        EXPECT_TRUE(isFree(ground->point + kUp * 0.9f, 0.4f));
        EXPECT_TRUE(nav::sample(ground->point, 1, areas));
        NavPath path;
        // `areas` restricts only where the spot itself may lie. The walk to the hub may cross
        // every area, otherwise a cover point could not be left over ordinary ground.
        nav::findPath(spot, hub, kAllAreas, path);
        EXPECT_EQ(path.status, PathStatus::Complete);
    }

    // An empty list fails here, because the loop alone would pass without checking anything.
    static void expectStandable(const std::vector<Pose>& spots, Vec3 hub, AreaMask areas = kAllAreas) {
        EXPECT_FALSE(spots.empty());
        for (const Pose& spot : spots) expectStandable(spot.position, hub, areas);
    }

    /// There is ground under every point, and a wall in every direction, also high up.
    static void expectClosed(Rect playArea) {
        // The ray falls from 200, so it is the topmost scenery in each tile that has to lie above
        // -3.
        forEachTile(playArea, 3.7f, [](Rect tile) {
            const auto hit = groundBelow(lifted(tile.center(), 200));
            EXPECT_TRUE(hit && hit->point.y > -3) << describe(lifted(tile.center()));
        });
        for (float yaw = 0; yaw < 360; yaw += 7.5f) {
            // The height changes in pairs of steps: yaw 0 looks from 400, 7.5 and 15 from 0, 22.5
            // and 30 from 400 again.
            const Vec3 origin = lifted(playArea.center(), int(yaw) % 2 ? 0 : 400);
            const auto wall = physics::raycast(origin, headingOf(yaw), 1000, LayerMask::of({layers::kBoundary}));
            // The margin of 0.1 allows for a hit that lands exactly on the edge of the play area.
            EXPECT_TRUE(wall && playArea.grown(0.1f).contains(planOf(wall->point))) << yaw;
        }
    }

    /// A car's width of open road all the way.
    static void expectDrivable(Vec3 from, Vec3 to) {
        // Samples stand 1.5 apart while the sphere below has a radius of 1, so neighbouring
        // spheres overlap along the line.
        for (float along = 0; along <= distance(from, to); along += 1.5f) {
            const Vec3 point = moveTowards(from, to, along);
            // Has to come before the height check: without ground the tag is "nothing" and the
            // helper returns here, so the next line never dereferences an empty hit.
            ASSERT_EQ(tagUnder(point), "street") << describe(point);
            ASSERT_NEAR(groundBelow(point + kUp)->point.y, point.y, 0.05f) << describe(point);
            // Spans 0.2 to 2.2 above the road and is 2 wide, so the road surface itself does not
            // count as an obstacle.
            ASSERT_TRUE(isFree(point + kUp * 1.2f, 1)) << describe(point);
        }
    }
};

TEST(CityLayout, StreetsFormOneNetworkAndTheRingCloses) {
    const CityLayout& plan = cityLayout();
    // Fewer than two streets would make the junction a dead end.
    for (const Junction& junction : plan.junctions) EXPECT_GE(junction.streets.size(), 2u) << describe(junction.center);
    for (const Street& street : plan.streets) EXPECT_EQ(plan.junctions.at(street.to).center, street.end);
    for (const bool clockwise : {true, false}) {
        const auto lap = ringLane(2, clockwise);
        // The modulo compares the last piece with the first, which is what closes the ring.
        for (std::size_t i = 0; i < lap.size(); ++i) EXPECT_EQ(lap[i].end, lap[(i + 1) % lap.size()].start);
        // The lap starts on the north side, where eastbound traffic keeps to the south half.
        EXPECT_EQ(lap[0].start.z, city::kRingReach + (clockwise ? -2 : 2));
    }
}

TEST_F(MapTest, TheCityFitsItsLayout) {
    const CityLayout& plan = cityLayout();
    Object& root = load(MapId::City);
    const Vec3 hub = plan.playerStart.position;
    expectClosed(plan.playArea);
    for (const Street& street : plan.streets) expectDrivable(street.start, street.end);
    for (const Street& link : plan.ringLinks) expectDrivable(link.start, link.end);
    for (const LanePiece& piece : ringLane(city::kRingLaneOffsets[1], false)) expectDrivable(piece.start, piece.end);
    // Runs from one unit behind the spot to one ahead, so it is sampled at 0 and 1.5 and has to be
    // tagged as street like any road.
    for (const Pose& spot : plan.parkingSpots)
        expectDrivable(spot.transformPoint(-kForward), spot.transformPoint(kForward));
    for (const Block& block : plan.blocks)
        for (const Vec3& corner : block.pavementLoop()) expectStandable(corner, hub, nav::areaMask(areas::kRoad));
    for (const Vec3& yard : plan.fightingYards) expectStandable(yard, hub, nav::areaMask(areas::kFighting));
    for (const Vec3& spot : {plan.helipad, lifted(plan.pier.center()), lifted(plan.openLot.center())})
        expectStandable(spot, hub);
    EXPECT_EQ(tagUnder(plan.helipad), "ground");

    // Counts up to Showroom, so a venue declared after it would not be visited.
    for (int venue = 0; venue <= int(Venue::Showroom); ++venue) {
        const Pose door = plan.door(Venue(venue));
        expectStandable(door.position, hub);
        // The door's forward points into its building, so a wall has to follow within 1.5 of the
        // doorstep.
        const auto wall = physics::raycast(door.position + kUp, door.rotation * kForward, 1.5f);
        EXPECT_TRUE(wall && wall->object->hasTag("building") && wall->object->layer() == layers::kBuilding) << venue;
    }

    // The arena's points are measured against its own centre, not against the city's hub.
    expectStandable(plan.arena.westSpawns, plan.arena.center);
    expectStandable(plan.arena.eastSpawns, plan.arena.center);
    expectStandable(plan.arena.coverPoints, plan.arena.center, nav::areaMask(areas::kCover));

    // The fence goes up last, so that all the walks and drives above are tried in the open city.
    // From then on a ray from 30 above the quarter's start has to be stopped inside its area.
    addProp(root, "Quarantine", quarantineFence());
    expectStandable(plan.quarter.spawns, plan.quarter.playerStart.position);
    for (float yaw = 0; yaw < 360; yaw += 3) {
        const auto stop = physics::raycast(plan.quarter.playerStart.position + kUp * 30.f, headingOf(yaw));
        EXPECT_TRUE(stop && plan.quarter.area.contains(planOf(stop->point))) << yaw;
    }
}

TEST_F(MapTest, TheIslandFitsItsLayout) {
    const IslandLayout& plan = islandLayout();
    const Resort& resort = plan.resort;
    load(MapId::Island);
    const Vec3 hub = plan.lootSpots.front();
    expectClosed(plan.playArea);
    EXPECT_GE(plan.landingPoints.size(), 25u);
    for (const Vec3& spot : plan.landingPoints) {
        expectStandable(spot, hub);
        // expectStandable looks from just above the spot; this ray comes from 200 up, so it also
        // rules out anything hanging over a landing point.
        EXPECT_NEAR(groundBelow(spot + kUp * 200.f).value().point.y, spot.y, 0.02f) << describe(spot);
    }
    for (const Vec3& spot : plan.lootSpots) expectStandable(spot, hub);
    for (const Pose& point : plan.coverPoints) expectStandable(point.position, hub, nav::areaMask(areas::kCover));

    for (const Vec3& spot :
         {resort.playerStart.position, resort.helipad, lifted(resort.jetty.center(), resort.jettyHeight)})
        expectStandable(spot, hub);
    for (std::size_t i = 1; i < resort.roadLoop.size(); ++i) expectDrivable(resort.roadLoop[i - 1], resort.roadLoop[i]);
    EXPECT_EQ(tagUnder(resort.helipad), "Stone");
    // groundBelow sees scenery layers only and so reaches the sea bed, while the unmasked ray into
    // the lagoon stops at the water.
    EXPECT_NEAR(groundBelow(resort.boatStart.position + kUp).value().point.y, island::kSeaBed, 0.01f);
    EXPECT_EQ(physics::raycast(resort.lagoon + kUp, -kUp).value().object->tag(), "water");
    EXPECT_LT(groundBelow(lifted(planOf(resort.cove.center()))).value().point.y, -2);
}

TEST_F(MapTest, TheDocksFitTheirLayout) {
    const DocksLayout& plan = docksLayout();
    load(MapId::Docks);
    expectClosed(plan.playArea);
    // Each side walks to the other's centre, which also proves that the two can reach each other.
    expectStandable(plan.west.spawns, plan.east.center);
    expectStandable(plan.east.spawns, plan.west.center);
    expectStandable(plan.coverPoints, plan.deck, nav::areaMask(areas::kCover));
    for (const DocksRoute& route : plan.routes)
        for (const Vec3& waypoint : route.waypoints) expectStandable(waypoint, plan.west.center);
    // The player takes the west's first point and his twenty the others: none stands on him, nor in the lane that the
    // camera looks down from behind him.
    ASSERT_EQ(plan.west.spawns.size(), 21u);
    const Pose& leader = plan.west.spawns.front();
    for (std::size_t i = 1; i < plan.west.spawns.size(); ++i) {
        const Vec3 local = leader.inverseTransformPoint(plan.west.spawns[i].position);
        // In the leader's own space z runs forward: a man at x 1, z -6 fails, while one at x 2, z
        // -6 or at x 0, z 3 passes.
        EXPECT_FALSE(std::abs(local.x) < 1.5f && local.z < 1) << describe(plan.west.spawns[i].position);
    }
    for (const Pose& west : plan.west.spawns) {
        for (const Pose& east : plan.east.spawns) {
            const Vec3 across = east.position - west.position;
            // The ray is exactly as long as the gap between the two, so a hit means that something
            // blocks the view at eye height.
            EXPECT_TRUE(physics::raycast(west.position + kUp * 1.6f, normalized(across), length(across)))
                << describe(west.position) << " sees " << describe(east.position);
        }
    }
}

// Every match generates its map anew. A new mini-map texture for the same picture each time left the driver holding
// the storage of several dead ones.
TEST_F(MapTest, AMapGeneratedAgainKeepsItsMiniMapButNotTheOldMeshes) {
    auto first = generateMap(MapId::Docks);
    const TexturePtr picture = first->miniMap.picture;
    // A weak pointer does not keep the mesh alive, so it expires on the reset only if neither the
    // second map nor a cache still owns it.
    const std::weak_ptr<Mesh> oldMesh = first->chunks.front().body;
    const auto again = generateMap(MapId::Docks);
    EXPECT_EQ(again->miniMap.picture.get(), picture.get());
    first.reset();
    EXPECT_TRUE(oldMesh.expired());
    EXPECT_EQ(picture->image().size(), IVec2(1024));
    EXPECT_NE(generateMap(MapId::Island)->miniMap.picture.get(), picture.get());
}

bool samePicture(const Image& a, const Image& b) {
    // Sizes are compared first, since std::equal takes the length from `a` alone and would read
    // past a smaller `b`.
    return a.size() == b.size() && std::equal(a.data(), a.data() + a.width() * a.height(), b.data());
}

// The driver holds the scenery's meshes, tens of megabytes in the city, so the game lets its own copy go; a new
// context, or the mini-map painted again, has the scenery generated anew, and it is the same.
TEST(MapAcrossEngines, TheSceneryIsLetGoOnceDrawnAndGeneratedAgainTheSameForANewContext) {
    std::vector<std::string> errors;
    const log::Listener listener([&](log::Level level, std::string_view text) {
        if (level == log::Level::Error) errors.emplace_back(text);
    });
    // Generated outside the loop, before any engine exists, so one and the same map is carried
    // through both contexts.
    const auto map = generateMap(MapId::Docks);
    const Rect area = docksLayout().playArea;
    const PictureOptions view{
        .size = {160, 100}, .yaw = 30, .pitch = 50, .frame = Bounds{lifted(area.min), lifted(area.max, 8)}};
    const Image miniMap = map->miniMap.picture->image();
    std::vector<Image> pictures;
    for (int run = 0; run < 2; ++run) {
        const Engine engine;
        pictures.push_back(takePicture(placeMap(*map), view));
        // An empty chunk has no lists to let go, so it is excused.
        for (const Prop& chunk : map->chunks)
            EXPECT_TRUE(chunk.body->triangleCount() == 0 || !chunk.body->holdsLists());
        // The mini-map goes to the driver too, and is painted again from the scenery in the next context.
        if (run == 0) gl::bind(*map->miniMap.picture);
    }
    EXPECT_TRUE(samePicture(pictures[0], pictures[1]));
    EXPECT_TRUE(samePicture(map->miniMap.picture->image(), miniMap));
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace umber::content
