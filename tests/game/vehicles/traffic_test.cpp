/*
 * Plays the city's traffic in small scenes: junction lights, the way and side a car takes, wrecks,
 * calls for the police, and cars and people taken from pools and put back. AIContoller holds the
 * pools and the counts of what is out, CreateAI places things from them, and DestroySceneObject
 * marks what kind of thing an object is. Scenes are mostly wired while their objects are hidden
 * and shown afterwards, so that components wake with their fields set. Much of the state is static
 * and outlives a test, which is why the CityTraffic fixture sets it afresh.
 */
#include <set>

#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/core/host/game_controller.h"
#include "game/core/layers.h"
#include "game/core/state/global_constant.h"
#include "game/vehicles/traffic/ai_contoller.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/vehicles/traffic/create_ai.h"
#include "game/vehicles/traffic/road_network.h"
#include "game/world/ai/city/ai_character_control.h"
#include "game/world/ai/city/creatures.h"
#include "game/world/ai/city/status_in_game.h"
#include "support/physics_test.h"

namespace umber {
namespace {

using G = GlobalConstant;

/// A host that never wakes, a player, and a camera that carries the spawner.
struct CityTraffic : EngineTest {
    Object& hostObject = hidden("Host");
    GameController& host = hostObject.add<GameController>();
    Object& player = Object::create("Player");
    Object& camera = hidden("Camera");
    // The spawner sits on a hidden camera, so it does nothing by itself: tests call its methods
    // directly, and the one that needs it running shows the camera.
    CreateAI& spawner = camera.add<CreateAI>();

    CityTraffic() {
        GameController::Instance = host;
        host.MainPlayer = player;
        host.tPSCamera = camera;
        player.setTag("Player");
        G::currentKilledEnemy = G::policeCarKillCount = 0;
        G::isGameOver = G::isOnVehicle = false;
        G::Mode = 0;            // The story's city, where a wreck takes the player with it.
        G::playerHealth = 100;  // A player's vehicle is wrecked with a dead player, as a test before may leave him.
    }
    // These flags are static, so a game lost in one test would otherwise still be lost in the
    // next.
    ~CityTraffic() override { G::isGameOver = G::isOnVehicle = false; }
    // Hidden before a component is added, so that nothing on it wakes until show() is called.
    static Object& hidden(std::string name) {
        Object& object = Object::create(std::move(name));
        object.hide();
        return object;
    }
    /// A node between two others, so that it has both neighbours.
    static Node& addNode(std::string name, Vec3 at, Object& previous, Object& next) {
        return build(std::move(name),
                     [&](Object& root) {
                         root.setPosition(at);
                         // The layer is what the spawner's nodeMask selects when it looks for
                         // nodes, and the trigger sphere gives it something to find without
                         // standing in a car's way.
                         root.setLayer(layers::kRoadNode);
                         root.add<SphereCollider>(2).setTrigger(true);
                         auto& node = root.add<Node>();
                         node.previousNode = previous;
                         node.nextNode = next;
                     })
            .require<Node>();
    }
    /// A junction of two ways, east and north, whose lights change every two seconds; not yet shown.
    struct Junction {
        Object& object;
        Node& east;
        Node& north;
    };
    Junction addJunction() {
        Object& junction = hidden("Junction");
        auto& lights = junction.add<WaysControl>();
        Node& east = addNode("1", {20, 0, 0}, junction, junction);
        Node& north = addNode("4", {0, 0, 20}, junction, junction);
        lights.ways = 2;
        lights.way = {east.object(), north.object()};
        // The numbers set the turn of each way: east, with 1, is green first, and north, with 2,
        // follows.
        lights.trafficNumbers = {1, 2, 0};
        lights.TrafficTime = 2;
        lights.TCActive = true;
        return {junction, east, north};
    }
    AIContoller& addPopulation() {
        Object& control = hidden("AIControl");
        auto& population = control.add<AIContoller>();
        population.showStatus = false;
        control.show();
        // The viewer is the camera, not the player's object: tests move the camera to bring things
        // into range or out of it, and the player can stay where he is.
        population.player = camera;
        return population;
    }
};

TEST_F(CityTraffic, AJunctionCyclesGreenThenAmberThroughItsPhases) {
    auto [junction, east, north] = addJunction();
    junction.show();
    runFrames();
    EXPECT_EQ(east.trafficMode, TrafficMode::Go);
    EXPECT_EQ(north.trafficMode, TrafficMode::Stop);
    EXPECT_EQ(east.nodeState, "NextPoint");  // It leads into the junction.
    // After 2.5 s the first green of 2 s is over and both ways show amber together. After 5.5 s
    // north has its green and east is at red.
    runFor(2.5f);
    EXPECT_EQ(east.trafficMode, TrafficMode::Wait);
    EXPECT_EQ(north.trafficMode, TrafficMode::Wait);
    runFor(3);
    EXPECT_EQ(east.trafficMode, TrafficMode::Stop);
    EXPECT_EQ(north.trafficMode, TrafficMode::Go);

    // With the camera far away it keeps its last lights.
    addPopulation();
    // Range is judged from the population's viewer. Until the population was added just now, the
    // junction cycled without one.
    camera.setPosition({1000, 0, 0});
    runFor(10);
    EXPECT_EQ(north.trafficMode, TrafficMode::Go);
}

// A post looks at its node only when a junction has changed some light or the viewer may have crossed its range.
TEST_F(CityTraffic, APostShowsItsNodesLightOnlyWhileTheViewerIsInRange) {
    auto [junction, east, north] = addJunction();
    Object& post = hidden("Post");
    auto& light = post.add<TrafficLight>();
    light.currentNode = east.object();
    Object& red = post.addChild("Red");
    Object& yellow = post.addChild("Yellow");
    Object& green = post.addChild("Green");
    light.redLight = red, light.yellowLight = yellow, light.greenLight = green;
    addPopulation();
    junction.show();
    post.show();
    const auto shows = [&](bool r, bool y, bool g) {
        return red.isActive() == r && yellow.isActive() == y && green.isActive() == g;
    };
    runFrames(2);
    EXPECT_TRUE(shows(false, false, true));
    runFor(2.5f);
    EXPECT_TRUE(shows(false, true, false));
    runFor(3);
    EXPECT_TRUE(shows(true, false, false));

    camera.setPosition({225, 0, 0});  // 205 m from the node, 225 m from the junction, which still cycles.
    runFrames(2);
    EXPECT_TRUE(shows(false, false, false));
    // One step a frame brings the camera from 205 to 201 m from the node, and the next loop from
    // 201 to 197 m, so the edge of the range lies between those two. The post has to notice the
    // crossing even when the viewer creeps over it. The frame is run in the loop's last clause,
    // after each step.
    for (int frame = 0; frame < 4; ++frame, runFrames()) camera.moveBy({-1, 0, 0});
    EXPECT_TRUE(shows(false, false, false)) << "still out of range";
    for (int frame = 0; frame < 4; ++frame, runFrames()) camera.moveBy({-1, 0, 0});
    EXPECT_TRUE(shows(true, false, false)) << "back in range, showing the light it has now";
    runFor(2.5f);
    EXPECT_TRUE(shows(false, true, false));
    runFor(3);
    EXPECT_TRUE(shows(false, false, true));
}

TEST_F(CityTraffic, ACarLeavesAJunctionByAnyWayButTheOneItCameBy) {
    Object& junction = hidden("Junction");
    Object& far = hidden("Far");
    // Way 1 has the junction as its previous neighbour, ways 2 and 3 have it as their next one.
    // That decides how a car leaves: Right along way 1, towards its next node, and Left along the
    // other two.
    std::array<Node*, 3> ways{&addNode("1", {20, 0, 0}, junction, far), &addNode("2", {0, 0, 20}, far, junction),
                              &addNode("3", {-20, 0, 0}, far, junction)};
    auto& control = junction.add<WaysControl>();
    for (std::size_t k = 0; k < 3; ++k) control.way[k] = ways[k]->object();
    auto& car = hidden("Car").add<AIVehicle>();
    car.currentNode = junction;

    // A single way is taken, even the one it came by, and it continues along its path.
    control.ways = 1;
    car.lastNode = ways[0]->object();
    EXPECT_EQ(car.RandomWay(&junction, 1), &ways[0]->object());
    EXPECT_EQ(car.wayMove, WayMove::Right);
    EXPECT_EQ(car.myStatue, "PreviousPoint");

    control.ways = 3;
    car.lastNode = ways[1]->object();
    // The draw is random, so it is repeated. With even chances, a draw that did not rule out the
    // way back would pass 40 rounds less than once in ten million runs.
    for (int draw = 0; draw < 40; ++draw) {
        Object* chosen = car.RandomWay(&junction, 3);
        EXPECT_NE(chosen, &ways[1]->object());
        EXPECT_EQ(car.wayMove, chosen == &ways[0]->object() ? WayMove::Right : WayMove::Left);
    }

    // With no other way set, the draw ends on the first one.
    control.way = {ways[1]->object(), nullptr, nullptr, nullptr};
    // The count still says three while two of those slots are null, so the draw has to skip them
    // and still come to an end.
    EXPECT_EQ(car.RandomWay(&junction, 3), &ways[1]->object());
}

TEST_F(CityTraffic, ACarKeepsOneSideOfItsLaneAlongAPathAndDrawsAnotherAfterAJunction) {
    Object& junction = hidden("Junction");
    Object& far = hidden("Far");
    auto& control = junction.add<WaysControl>();
    auto& car = hidden("Car").add<AIVehicle>();
    for (const float width : {2.1f, 8.f, 30.f}) {  // narrower than the least width, within it, and wider
        SCOPED_TRACE(width);
        Node& node = addNode("1", {20, 0, 0}, junction, far);
        node.widthDistance = width;
        control.way[0] = node.object();
        control.ways = 1;
        car.currentNode = node.object();
        car.lastNode = nullptr;
        car.oneWay = false;
        car.widthDistanceRefrash(&node);
        const float side = car.widthDistance;
        EXPECT_GE(side, 1);
        // The side is drawn between 1 and the node's width held to 3 to 20: a width of 2.1 counts
        // as 3, 8 stays 8, and 30 counts as 20.
        EXPECT_LE(side, std::clamp(width, 3.f, 20.f));
        std::set<float> sides;
        for (int frame = 0; frame < 20; ++frame) {
            car.widthDistanceRefrash(&node);
            sides.insert(car.widthDistance);
        }
        EXPECT_EQ(sides, std::set<float>{side});  // Along the path the car holds its side.

        // Through a junction it is given another draw.
        car.currentNode = junction;
        car.lastNode = node.object();
        // A new draw may happen to repeat the old side, so up to 20 are made, stopping at the
        // first that differs.
        for (int draw = 0; draw < 20 && sides.size() < 2; ++draw) {
            car.RandomWay(&junction, 1);
            sides.insert(car.widthDistance);
        }
        EXPECT_GT(sides.size(), 1u);
    }
}

TEST_F(CityTraffic, CarsWithoutNodesDriveOnWithoutFault) {
    Object& junction = hidden("Junction");
    Node& start = addNode("1", {0, 0, 0}, junction, junction);
    // This car has no node at all and must get through its updates with null ones.
    build("Parked", [](Object& root) { root.add<AIVehicle>().vehicleStatus = VehicleStatus::EmptyOff; });
    Object& chase = build("Chase", [&](Object& root) {
        root.setPosition({0, 0, -30});
        auto& brain = root.add<AIVehicle>();
        brain.vehicleStatus = VehicleStatus::ChasePlayer;
        brain.currentNode = start.object();
        brain.nextNode = player;
    });
    // The player is 6 units ahead of the chase car and 4 to its right, near enough to count as a
    // node reached. He therefore becomes the current node too, and the steering turns positive, to
    // the right.
    player.setPosition({4, 0, -24});
    runFor(1);
    auto& brain = chase.require<AIVehicle>();
    EXPECT_EQ(brain.currentNode, &player);  // The player has no node, and the car keeps heading for him.
    EXPECT_EQ(brain.nextNode, &player);
    EXPECT_GT(brain.AISteer, 0);
}

TEST_F(CityTraffic, AWreckEndsTheGameOnlyForThePlayersOwnVehicle) {
    Object& ridden = build("Ridden", [](Object& root) {
        root.add<StatusInGame>();
        root.add<AIVehicle>().vehicleStatus = VehicleStatus::Player;
    });
    Object& traffic = build("Traffic", [](Object& root) {
        root.add<StatusInGame>();
        root.add<AIVehicle>().vehicleStatus = VehicleStatus::AI;
    });
    player.setParent(&ridden);
    G::isOnVehicle = true;
    runFrames();
    traffic.require<StatusInGame>().hp = 0;
    // The run is longer than the 2.1 s in which the ridden wreck below ends the game, so a wreck
    // in traffic that wrongly counted as the player's would show here.
    runFor(3);
    EXPECT_FALSE(traffic.isActive());  // Back to the pool, whole again.
    EXPECT_EQ(traffic.require<StatusInGame>().hp, 100);
    EXPECT_TRUE(player.isActiveInScene());
    EXPECT_FALSE(G::isGameOver);

    // The player is taken off the vehicle and hidden right away, and the wreck is left as an empty
    // vehicle. Game over follows after a delay, which 2.1 s covers.
    ridden.require<StatusInGame>().hp = 0;
    runFrames();
    EXPECT_EQ(player.parent(), nullptr);
    EXPECT_FALSE(G::isOnVehicle);
    EXPECT_EQ(ridden.require<AIVehicle>().vehicleStatus, VehicleStatus::EmptyOn);
    EXPECT_TRUE(ridden.hasTag("Vehicle"));
    EXPECT_FALSE(player.isActive());
    runFor(2.1f);
    EXPECT_TRUE(G::isGameOver);
}

// Traffic that is wrecked goes back to the pool, but a car that stood parked stays where it was blown up, and burns
// there; a bike has no fire of its own.
TEST_F(CityTraffic, AParkedCarThatIsWreckedStaysWhereItIsAndBurns) {
    for (const bool bike : {false, true}) {
        Object& parked = build(bike ? "ParkedBike" : "ParkedCar", [bike](Object& root) {
            root.add<StatusInGame>();
            auto& brain = root.add<AIVehicle>();
            brain.vehicleStatus = VehicleStatus::EmptyOff;
            brain.isBike = bike;
            brain.fire = root.addChild("Fire");
            brain.fire->hide();
        });
        AIVehicle& brain = parked.require<AIVehicle>();
        runFrames();
        parked.require<StatusInGame>().hp = 25;
        runFrames();
        EXPECT_FALSE(brain.fire->isActive()) << "hurt, but not yet burning";
        // Below zero instead of exactly zero, because a hit can cost more than is left, and that
        // has to count as a wreck too.
        parked.require<StatusInGame>().hp = -5;
        runFor(1);
        EXPECT_TRUE(parked.isActive()) << bike;
        EXPECT_EQ(brain.fire->isActive(), !bike) << bike;
        EXPECT_FALSE(G::isGameOver);
    }
}

TEST_F(CityTraffic, NearlyDeadThingsCallThePoliceOnceAndMountTheChase) {
    AIContoller& population = addPopulation();
    population.vehiclesChaseTemplates = {Template("Chase", [](Object& root) {
        root.add<AIVehicle>().vehicleStatus = VehicleStatus::ChasePlayer;
        root.add<DestroySceneObject>().PoliceChase = true;
    })};
    population.policeManTemplate = {Template("Officer", [](Object&) {})};  // No pool was made for it.
    spawner.createChaseVehicles = true;
    spawner.nodeMask = LayerMask::of({layers::kRoadNode});
    Object& junction = hidden("Junction");
    addNode("1", {0, 0, 40}, junction, junction);

    // Builds a victim, lets the caller give it a role, and takes 80 of its 100 hp. The 20 left are
    // low enough for the police to be called, though the victim is not dead. One frame is run so
    // that the drop is noticed.
    const auto drop = [&](std::function<void(Object&)> wire) {
        Object& victim = build("Victim", [&](Object& root) {
            root.add<StatusInGame>();
            wire(root);
        });
        victim.require<StatusInGame>().OnDamage(80, true);
        runFrames();
        return &victim;
    };
    drop([](Object& root) { root.require<StatusInGame>().isPoliceman = true; });
    drop([](Object& root) { root.add<AICharacterControl>().isIaKill = true; });
    drop([](Object& root) { root.add<AICharacterControl>().isBatGangster = true; });
    EXPECT_EQ(G::currentKilledEnemy, 0);

    Object* car = drop([](Object&) {});
    EXPECT_EQ(G::currentKilledEnemy, 1);
    car->require<StatusInGame>().hp = 100;  // Mended, and hurt again: the police heard the first time.
    car->require<StatusInGame>().hp = 10;
    runFrames();
    EXPECT_EQ(G::currentKilledEnemy, 1);

    for (int kill = 0; kill < 4; ++kill) drop([](Object&) {});
    EXPECT_EQ(G::currentKilledEnemy, 5);
    EXPECT_EQ(population.currentCahseVehicles, 1);
    ASSERT_NE(findByName("AIChaseVehicle"), nullptr);
    EXPECT_EQ(population.currentPoliceMan, 0);

    // A chase car left far behind counts as destroyed, and after three of those the wanted level starts again.
    findByName("AIChaseVehicle")->setPosition({0, 0, 400});
    runFor(0.1f);
    EXPECT_EQ(population.currentCahseVehicles, 0);
    EXPECT_EQ(G::policeCarKillCount, 1);
    // Set by hand to spare two more chases. The number is looked at when the next call comes in,
    // so one more victim is needed; both counts then go back to 0 and that victim is not counted.
    G::policeCarKillCount = 3;
    drop([](Object&) {});
    EXPECT_EQ(G::currentKilledEnemy, 0);
    EXPECT_EQ(G::policeCarKillCount, 0);
}

// In a jam every road node out of sight had a car by it, and the police, called just then, never came: the call
// stands for a while, and the first node to come free gets the chase car.
TEST_F(CityTraffic, ACallForTheChaseThatFindsEveryNodeTakenIsMadeAgainUntilOneIsFree) {
    AIContoller& population = addPopulation();
    population.vehiclesChaseTemplates = {Template("Chase", [](Object& root) {
        root.add<AIVehicle>().vehicleStatus = VehicleStatus::ChasePlayer;
        root.add<DestroySceneObject>().PoliceChase = true;
    })};
    spawner.createChaseVehicles = true;
    spawner.nodeMask = LayerMask::of({layers::kRoadNode});
    Object& junction = hidden("Junction");
    addNode("1", {0, 0, 40}, junction, junction);
    // A node counts as taken when a collider tagged Vehicle is near it: this one stands 5 units
    // from the node at z 40.
    const auto parkBy = [](Vec3 at) {
        return &build("Parked", [&](Object& root) {
            root.setTag("Vehicle");
            root.setPosition(at);
            root.add<BoxCollider>(Vec3{2, 1.5f, 4});
        });
    };
    Object* parked = parkBy({0, 0, 45});
    // The call is made again as time passes, so the spawner has to run in this test; showing the
    // camera wakes it.
    camera.show();
    runFor(1.1f);

    spawner.CreatePoliceCar();
    runFor(3);
    EXPECT_EQ(population.currentCahseVehicles, 0) << "the node is still taken";
    destroyNow(*parked);
    runFor(2.1f);
    EXPECT_EQ(population.currentCahseVehicles, 1);
    EXPECT_NE(findByName("AIChaseVehicle"), nullptr);
    runFor(5);
    EXPECT_EQ(population.currentCahseVehicles, 1) << "once answered, the call is over";

    // A call that nothing answers lapses.
    destroyNow(*findByName("AIChaseVehicle"));
    // Set to 0 by hand, so that the last check sees nothing but what the second call brings.
    population.currentCahseVehicles = 0;
    parked = parkBy({0, 0, 45});
    spawner.CreatePoliceCar();
    runFor(25);
    destroyNow(*parked);
    // The first call was answered within 2.1 s of the node coming free. After 5 s without a car,
    // the second one is surely over.
    runFor(5);
    EXPECT_EQ(population.currentCahseVehicles, 0);
}

// The pools hold one person and one car per template, so a record that kept its first call would leave a long
// rampage with nobody who calls the police any more.
TEST_F(CityTraffic, APersonOrCarBackFromThePoolIsANewCrime) {
    addPopulation();
    Object& car = build("Car", [](Object& root) {
        root.add<StatusInGame>();
        root.add<AIVehicle>().vehicleStatus = VehicleStatus::AI;
        root.add<DestroySceneObject>().vehicle = true;
    });
    Object& person = build("Person", [](Object& root) {
        root.add<StatusInGame>();
        root.add<AICharacterControl>();
        root.add<DestroySceneObject>().human = true;
    });
    runFrames();
    // At 10 hp the victim causes the call, and at 0 it dies. It must then put itself away within
    // lyingTime, which is short for a car and just over 5 s for a person; show() stands for the
    // pool giving it out again.
    const auto wreckAndReturn = [&](Object& victim, float lyingTime) {
        victim.require<StatusInGame>().hp = 10;
        runFrames();
        victim.require<StatusInGame>().hp = 0;
        runFor(lyingTime);
        ASSERT_FALSE(victim.isActive());
        victim.show();
        runFrames();
    };
    wreckAndReturn(car, 0.1f);
    EXPECT_EQ(G::currentKilledEnemy, 1);
    wreckAndReturn(person, 5.1f);
    EXPECT_EQ(G::currentKilledEnemy, 2);

    for (Object* victim : {&car, &person}) {
        victim->require<StatusInGame>().hp = 10;
        runFrames();
    }
    // Two calls from the first lives and two from the second. Had either victim kept its old
    // record, the count would be lower.
    EXPECT_EQ(G::currentKilledEnemy, 4);
}

TEST_F(CityTraffic, AHelicopterBulletCostsFiftyFive) {
    Object& victim = build("Victim", [](Object& root) { root.add<StatusInGame>(); });
    Object& bullet = build("Bullet", [](Object& root) {
        root.setTag("HeliBullet");
        root.add<SphereCollider>(0.1f).setTrigger(true);
    });
    // The trigger is called directly, so no physics has to bring the two together: 100 - 55 leaves
    // 45.
    victim.require<StatusInGame>().onTriggerEnter(bullet.require<Collider>());
    EXPECT_EQ(victim.require<StatusInGame>().hp, 45);
}

TEST_F(CityTraffic, APooledCarIsPlacedOnItsNodeAsTraffic) {
    AIContoller& population = addPopulation();
    Object& ground = Object::create("Ground");
    // The box is 1 high, so its top lies at y 0. The car is set down half a unit above that,
    // although its node floats at y 1.
    ground.setPosition({0, -0.5f, 0});
    ground.add<BoxCollider>(Vec3{200, 1, 200});
    Object& junction = hidden("Junction");
    Object& ahead = hidden("Ahead");
    ahead.setPosition({0, 1, 60});
    Node& node = addNode("1", {0, 1, 20}, junction, ahead);
    Object& car = hidden("Car");
    auto& brain = car.add<AIVehicle>();
    car.add<DestroySceneObject>().vehicle = true;
    brain.vehicleStatus = VehicleStatus::EmptyOn;  // The player drove it last.
    brain.AIActive = false;
    population.cars = {car};

    spawner.InstantiateVehicle(node);
    ASSERT_TRUE(car.isActive());
    EXPECT_EQ(population.currentVehicles, 1);
    EXPECT_EQ(brain.vehicleStatus, VehicleStatus::AI);
    EXPECT_TRUE(brain.AIActive);
    EXPECT_EQ(brain.nextNode, &ahead);
    EXPECT_GT(glm::dot(car.forward(), kForward), 0.99f);
    EXPECT_NEAR(car.position().y, 0.5f, 1e-3f);

    // Drawing a car that is already out changes nothing about it.
    car.setPosition({50, 0, 50});
    // The pool holds this one car, so the draw must come upon it again. It was moved away first,
    // so that placing it anew would show.
    spawner.InstantiateVehicle(node);
    EXPECT_EQ(car.position(), Vec3(50, 0, 50));
    EXPECT_EQ(population.currentVehicles, 1);

    // Far from the camera it is put away, and the count falls with it.
    camera.setPosition({0, 0, 300});
    runFrames();
    EXPECT_FALSE(car.isActive());
    EXPECT_EQ(population.currentVehicles, 0);
}

/// Two strips of pavement with open ground between them, which passers-by do not cross.
struct CityPavements : PhysicsTest {
    CityPavements() {
        NavSource source;
        source.solids.push_back(floor(120).get<Collider>()->solid());
        // The strips run from x -44 to -36 and from 36 to 44. No Road volume joins them, so an
        // agent limited to Road cannot get from one to the other.
        source.volumes = {NavVolume::box("Road", {-40, 0, 0}, {8, 4, 100}),
                          NavVolume::box("Road", {40, 0, 0}, {8, 4, 100})};
        place("Map", {}).add<NavSurface>(NavMesh::bake(source));
        Object& control = place("AIControl", {});
        control.hide();
        population = control.add<AIContoller>();
        population->showStatus = false;
        control.show();
        population->player = camera;
        spawner = camera.add<CreateAI>();
        spawner->humanInstantiateRaduis = 3;
        camera.setPosition({-40, 0, 0});
    }
    Object& addPedestrian() {
        Object& person = place("Pedestrian", {});
        person.hide();
        person.add<NavAgent>().areas = nav::areaMask("Road");
        person.add<DestroySceneObject>().human = true;
        population->civilians.emplace_back(person);
        return person;
    }

    // Members are initialised before the constructor's body runs, even when declared below it, so
    // the body can already use the camera.
    Object& camera = place("Camera", {});
    Ref<AIContoller> population;
    Ref<CreateAI> spawner;
};

TEST_F(CityPavements, APasserByWhoCanReachNoCheckPointIsPutAwayUncounted) {
    Object& person = addPedestrian();
    // The one check point is on the other strip, so there is no way to it. The second attempt
    // keeps it in the list and adds one on the near strip.
    spawner->civilianCheckPoints = {place("FarPavement", {40, 0, 10})};
    spawner->CeateAIHuman(person);
    EXPECT_FALSE(person.isActive());
    EXPECT_EQ(population->currentHumans, 0);

    spawner->civilianCheckPoints.push_back(place("NearPavement", {-40, 0, 30}));
    spawner->CeateAIHuman(person);
    EXPECT_TRUE(person.isActive());
    EXPECT_EQ(population->currentHumans, 1);
    // The strip reaches 4 units to each side of x -40; the half unit more is tolerance.
    EXPECT_NEAR(person.position().x, -40, 4.5f);
}

TEST_F(CityPavements, AStrayNosesAboutItsPatchUntilPunchedAndThenGoesForHim) {
    Object& stray = place("Stray", {-40, 0, 0});
    stray.add<NavAgent>().speed = 4;
    auto& creature = stray.add<NavmeshController>();
    Object& player = place("Player", {-40, 0, 45});
    creature.player = player;
    std::set<std::pair<int, int>> spots;
    float farthest = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        runFrames();
        const Vec3 goal = stray.require<NavAgent>().destination();
        // Goals are cut to whole units, so that tiny shifts of the same goal do not pass for new
        // ones.
        spots.emplace(int(goal.x), int(goal.z));
        farthest = std::max(farthest, distance(stray.position(), Vec3{-40, 0, 0}));
    }
    EXPECT_GE(spots.size(), 4u) << "it keeps finding somewhere new to go";
    EXPECT_LE(farthest, 21) << "and stays about where it was put";

    Object& fist = place("Fist", stray.position());
    fist.setTag("fightingOrgan");
    fist.add<SphereCollider>(0.2f).setTrigger(true);
    // The touch is made with isAttack set, as during a punch. The flag is static, so it is cleared
    // at once and later touches do not count as blows.
    GlobalConstant::isAttack = true;
    creature.onTriggerEnter(fist.require<Collider>());
    GlobalConstant::isAttack = false;
    // The stray is at most 21 units from its patch and the player 45, so at most 66 lie between
    // them. At speed 4 that takes 16.5 s, within the 20 allowed.
    EXPECT_TRUE(runUntil([&] { return distance(stray.position(), player.position()) < 1; }, 20));
    runFor(10);
    EXPECT_LT(distance(stray.position(), player.position()), 1) << "it wanders no more";
}

TEST_F(CityPavements, GunfireSendsPassersByRunningAwayAlongThePavementUntilTheFrightWearsOff) {
    Object& host = place("Host", {});
    host.hide();
    GameController::Instance = host.add<GameController>();
    GameController::Instance->MainPlayer = place("Player", {-40, 0, -10});
    const auto addPerson = [&](CharacterAction role) -> AICharacterControl& {
        Object& person = place("Person", {-40, 0, 0});
        person.hide();
        auto& agent = person.add<NavAgent>();
        agent.areas = nav::areaMask("Road");
        agent.speed = 1.5f;
        person.add<StatusInGame>();
        auto& brain = person.add<AICharacterControl>();
        brain.charaterAction = role;
        person.show();
        return brain;
    };
    AICharacterControl& walker = addPerson(CharacterAction::Runner);
    AICharacterControl& fighter = addPerson(CharacterAction::Fighter);
    runFrames();

    EXPECT_TRUE(walker.RunOnFire());
    EXPECT_FALSE(walker.RunOnFire()) << "a second alarm keeps him running without a second start";
    EXPECT_FALSE(fighter.RunOnFire());
    EXPECT_EQ(walker.agent().speed, 4);
    EXPECT_EQ(fighter.agent().speed, 1.5f);
    EXPECT_GT(walker.agent().destination().z, 10) << "away from the shots, on his own pavement";
    EXPECT_NEAR(walker.agent().destination().x, -40, 4.5f);

    runFor(5);
    // The second alarm comes 5 s after the first and starts the wait again. At 10 s he still runs,
    // with 5 s gone since the last alarm, and at 11.1 s, with 6.1 s gone, he is back at the
    // walking speed of 1.5 he had before.
    walker.RunOnFire();  // More shots put off the calm.
    runFor(5);
    EXPECT_EQ(walker.agent().speed, 4);
    runFor(1.1f);
    EXPECT_EQ(walker.agent().speed, 1.5f);

    walker.require<StatusInGame>().hp = 0;
    runFrames();
    EXPECT_FALSE(walker.RunOnFire()) << "the dead stay where they fell";
}

}  // namespace
}  // namespace umber
