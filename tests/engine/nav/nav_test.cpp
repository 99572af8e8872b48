/*
 * Bakes one small yard into a navigation mesh and tests it on two levels: direct queries for
 * points and paths, then agents that walk on it over many frames. The fixture builds the mesh anew
 * for each test, and expected positions follow from the sizes of its boxes. Agents are steered by
 * setting a destination and running frames, since walking and any postponed searches happen there.
 */
#include "engine/nav/nav_agent.h"
#include "support/physics_test.h"

namespace umber {
namespace {

/// A yard wider than one tile: a house in the middle, a road down the west side, a pavement and a pond.
class NavTest : public PhysicsTest {
protected:
    NavTest() {
        NavSource source;
        for (Object* part :
             {&floor(120), &block("House", {0, 3, 0}, {20, 6, 10}), &block("Pavement", {40, 0, 0}, {10, 0.3f, 100})})
            source.solids.push_back(part->get<Collider>()->solid());
        // The two road boxes overlap in the corner at x -44 to -36, z 42 to 50, which makes them
        // one L-shaped road with its inner corner at (-36, 42).
        source.volumes = {NavVolume::box("Road", {-40, 0, 0}, {8, 4, 100}),
                          NavVolume::box("Road", {-20, 0, 46}, {48, 4, 8}),
                          NavVolume::box(NavVolume::kBlocked, {0, 0, -40}, {10, 4, 10}, 45)};
        surface = place("Map", {}).add<NavSurface>(NavMesh::bake(source));
    }

    static NavAgent& agentAt(Vec3 position) { return place("Agent", position).add<NavAgent>(); }

    Ref<NavSurface> surface;
};

TEST_F(NavTest, SamplingKeepsToAreasAndOutOfSolids) {
    struct Case {
        const char* name;
        Vec3 from;
        float radius;
        AreaMask areas;
        std::optional<Vec3> found;
    };
    const AreaMask road = nav::areaMask("Road");
    // The first road ends at x = -36, 16 m from a start at x = -20, so a radius of 100 finds its
    // edge and 15 does not. From inside the house the nearest wall is 5 m off, beyond the radius
    // of 4.
    const Case cases[] = {
        {"open ground", {20, 1, 20}, 2, kAllAreas, Vec3(20, 0, 20)},
        {"inside the house", {}, 4, kAllAreas, {}},
        {"the pond", {0, 0, -40}, 4, kAllAreas, {}},
        {"road in reach", {-20, 0, 0}, 100, road, Vec3(-36, 0, 0)},
        {"road out of reach", {-20, 0, 0}, 15, road, {}},
        {"plain ground from the road", {-37, 0, 0}, 5, 1, Vec3(-36, 0, 0)},
        {"an unknown area", {20, 0, 20}, 100, nav::areaMask("Cover"), {}},
    };
    for (const Case& c : cases) {
        const auto found = nav::sample(c.from, c.radius, c.areas);
        // This has to be an ASSERT, because the comparison below dereferences both optionals.
        ASSERT_EQ(found.has_value(), c.found.has_value()) << c.name;
        if (found) {
            EXPECT_THAT(*found, isNear(*c.found, 0.5f)) << c.name;
        }
    }
    EXPECT_NEAR(nav::mesh()->bounds().size().x, 119, 1.5f);
}

TEST_F(NavTest, PathsKeepToTheirAreas) {
    NavPath path;
    ASSERT_TRUE(nav::findPath({-40, 0, 0}, {0, 0, 46}, nav::areaMask("Road"), path));
    EXPECT_EQ(path.status, PathStatus::Complete);
    EXPECT_THAT(path.corners, testing::Contains(isNear({-36, 0, 42}, 1)));
    // The goal is on the roof, which no walkable ground joins. The search still succeeds, with a
    // path marked Partial.
    EXPECT_TRUE(nav::findPath({-40, 0, 0}, {0, 6, 0}, kAllAreas, path));
    EXPECT_EQ(path.status, PathStatus::Partial);
    // No road lies near x = 40, so the search fails outright, and it must also empty the corners
    // left in the reused path by the search before.
    EXPECT_FALSE(nav::findPath({-40, 0, 0}, {40, 0, 0}, nav::areaMask("Road"), path));
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavTest, AnAgentWalksRoundAHouseAndUpAKerbAndSetsOffTriggers) {
    Object& goal = block("Goal", {40, 1, 10}, Vec3(1));
    goal.get<Collider>()->setTrigger(true);
    NavAgent& agent = agentAt({0, 2, -8});
    ContactLog& log = agent.object().add<CapsuleCollider>().object().add<ContactLog>();
    // Placed 2 m up, the agent is set down on the mesh as soon as it is added.
    EXPECT_THAT(agent.position(), isNear({0, 0, -8}));
    EXPECT_EQ(agent.remainingDistance(), 0);

    ASSERT_TRUE(agent.setDestination({0, 0, 8}));
    // The house corners are at x = 10, z = -5 and 5. Passing them half a metre clear takes two
    // slanted legs of about 10.8 m and a straight one of 11 m, about 32.6 m instead of 16.
    EXPECT_NEAR(agent.remainingDistance(), 32.5f, 1.5f);
    ASSERT_TRUE(runUntil([&] { return !agent.hasPath(); }, 11.5f));
    EXPECT_THAT(agent.position(), isNear({0, 0, 8}, 0.04f));

    agent.setDestination({40, 0, 10});
    runFor(5);
    EXPECT_NEAR(length(agent.velocity()), agent.speed, 0.01f);
    EXPECT_GT(agent.object().forward().x, 0.99f);
    runFor(8);
    // The pavement is 0.3 m thick and centred on y = 0, so its top is at 0.15.
    EXPECT_NEAR(agent.position().y, 0.15f, 1e-3f);
    EXPECT_THAT(log.events, testing::ElementsAre("enter Goal"));
    agent.setDestination({40, 0, 10});
    EXPECT_FALSE(agent.hasPath()) << "a repeat of where it has arrived";
}

TEST_F(NavTest, AChaserFollowsAMovingGoalAndWaitsAtItsStoppingDistance) {
    NavAgent& agent = agentAt({-15, 0, -10});
    agent.stoppingDistance = 1.3f;
    Vec3 quarry(-15, 0, 0);
    for (int frame = 0; frame < 900; ++frame, runFrames()) {
        // The goal circles the house at a radius of 15 m, 0.2 degrees or about 5 cm a frame, and
        // stands still after 600 frames and 120 degrees.
        if (frame < 600) quarry = euler(0, 0.2f, 0) * quarry;
        agent.setDestination(quarry);
    }
    // Waiting within the stopping distance is not arrival: the path is kept, so the agent can set
    // off again when the goal moves.
    EXPECT_TRUE(agent.hasPath());
    EXPECT_LT(agent.remainingDistance(), 1.3f);
    EXPECT_NEAR(distance(agent.position(), quarry), 1.2f, 0.15f);
    EXPECT_THAT(agent.velocity(), isNear({}));
}

TEST_F(NavTest, StoppingKeepsThePathAndEnablingStartsAfresh) {
    NavAgent& agent = agentAt({20, 0, 20});
    agent.setDestination({20, 0, 50});
    agent.isStopped = true;
    runFor(1);
    EXPECT_THAT(agent.position(), isNear({20, 0, 20}));
    // A stopped agent still reports the velocity it would walk with, though its position does not
    // change.
    EXPECT_THAT(agent.desiredVelocity(), isNear(kForward * agent.speed));

    // Moving the object directly carries the agent along, and the distance is then measured from
    // the new place: 50 - 40 = 10.
    agent.object().setPosition({20, 0, 40});
    runFrames(2);
    EXPECT_NEAR(agent.remainingDistance(), 10, 0.01f);

    agent.setEnabled(false);
    EXPECT_FALSE(agent.setDestination({}));
    // At a height of 80 m there is no mesh in reach, so enabling leaves the agent off it. Enabling
    // also clears isStopped.
    agent.object().setPosition({20, 80, 20});
    agent.setEnabled(true);
    EXPECT_FALSE(agent.isOnMesh());
    EXPECT_FALSE(agent.isStopped);
    agent.object().setPosition({20, 1, 20});
    EXPECT_TRUE(agent.setDestination({0, 6, 0}));
    EXPECT_EQ(agent.pathStatus(), PathStatus::Partial);

    surface->setEnabled(false);
    runFrames();
    EXPECT_FALSE(agent.isOnMesh());
    // Losing the surface is noticed after a frame, but its return puts the agent back on the mesh
    // without one.
    surface->setEnabled(true);
    EXPECT_TRUE(agent.isOnMesh());
}

TEST_F(NavTest, AgentsPassEachOtherAndObstacles) {
    // The two walk towards each other along the line x = 20, on which the post also stands, so
    // neither can simply go straight.
    NavAgent &north = agentAt({20, 0, 10}), &south = agentAt({20, 0, 30});
    const Vec3 post = place("Post", {20, 0, 15}).add<NavObstacle>().position();
    north.setDestination({20, 0, 31});
    south.setDestination({20, 0, 9});
    float closest = kInfinity;
    for (int frame = 0; frame < 480; ++frame, runFrames())
        closest = std::min({closest, distance(north.position(), south.position()), distance(north.position(), post)});
    EXPECT_GT(closest, 0.7f);
    EXPECT_FALSE(north.hasPath() || south.hasPath());
}

// Sent to one place, a crowd stands round it at arm's length rather than shoulder to shoulder, and edges apart slowly
// enough to pass for standing still.
TEST_F(NavTest, AgentsWithPersonalSpaceSpreadOutRoundTheirGoal) {
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 6; ++i) {
        NavAgent& agent = agentAt({18 + 0.8f * float(i), 0, 10});
        agent.personalSpace = 2.5f;
        agent.stoppingDistance = 4;
        crowd.push_back(&agent);
    }
    const auto closest = [&] {
        float gap = kInfinity;
        for (NavAgent* a : crowd)
            for (NavAgent* b : crowd)
                if (a != b) gap = std::min(gap, distance(a->position(), b->position()));
        return gap;
    };
    const Vec3 goal(20, 0, 25);
    float fastest = 0;
    for (int frame = 0; frame < 900; ++frame) {
        std::vector<Vec3> before;
        // The comma expression renews the destination and then yields the position, recorded
        // before the frame moves anyone.
        for (NavAgent* agent : crowd) before.push_back((agent->setDestination(goal), agent->position()));
        runFrames();
        // Speeds count only from frame 600, when the crowd has had time to settle. Metres per
        // frame times 60 gives metres per second.
        for (std::size_t i = 0; frame >= 600 && i < crowd.size(); ++i)
            fastest = std::max(fastest, distance(before[i], crowd[i]->position()) * 60);
    }
    EXPECT_GT(closest(), 2.f);
    EXPECT_LT(fastest, 1.f);
    for (NavAgent* agent : crowd) EXPECT_LT(distance(agent->position(), goal), 6.5f);
}

TEST_F(NavTest, ABusyFramePutsSearchesOffButForgetsNone) {
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 300; ++i) {
        agents.push_back(&agentAt({i % 20 - 10, 0, 10 + i / 20}));
        agents.back()->setDestination(agents.back()->position() + kForward);
    }
    // Every agent is sent to the unreachable roof within one frame, which is more searching than a
    // frame takes on. The last one must therefore still be pending, with an infinite remaining
    // distance, and have a finite one 30 frames later.
    for (NavAgent* agent : agents) agent->setDestination({0, 6, 0});
    EXPECT_TRUE(agents.back()->isPathPending());
    EXPECT_EQ(agents.back()->remainingDistance(), kInfinity);
    runFrames(30);
    for (NavAgent* agent : agents) EXPECT_TRUE(std::isfinite(agent->remainingDistance()));
}

}  // namespace
}  // namespace umber
