/*
 * Checks vehicles by running them in a simulated world: tyre marks first, then running people
 * down, the chase camera, boarding, steering, water and nitro. One fixture holds a mark mesh with
 * a short ring of points, the other a floor and a way to spawn a car with its driver's status. The
 * tests press the controls by writing the statics of GameControl, let frames or seconds run, and
 * read the outcome from the components. Those statics outlive a test, so the fixtures put the
 * pedals and the steering back to rest before the next one begins.
 */
#include "content/templates/city/city_people.h"
#include "content/templates/vehicles/vehicle_templates.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/core/host/game_controller.h"
#include "game/core/state/global_constant.h"
#include "game/vehicles/boarding/car_components.h"
#include "game/vehicles/driving/skidmarks.h"
#include "game/vehicles/driving/vehicle_control.h"
#include "game/vehicles/driving/vehicle_nitro.h"
#include "game/vehicles/input/game_control.h"
#include "game/vehicles/keyboard/car_camera.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/world/ai/city/ai_character_control.h"
#include "game/world/ai/city/status_in_game.h"
#include "support/physics_test.h"

namespace umber::content {
namespace {

class SkidmarksTest : public PhysicsTest {
protected:
    /// The player's car reads the pedals and the match's state, which are globals: each test starts with them at rest and
    /// leaves them so.
    SkidmarksTest() {
        releasePedals();
        GlobalConstant::isGameOver = GlobalConstant::isGameSuccess = false;
        GlobalConstant::playerHealth = 100;
        // Eight slots keep the ring short enough for a dozen points to wrap it. The renderer sits
        // on the same object because quads() reads the mesh from there.
        marks = &build("Skidmarks", [](Object& root) {
                     root.add<MeshRenderer>();
                     root.add<Skidmarks>().maxMarks = 8;
                 }).require<Skidmarks>();
    }
    ~SkidmarksTest() override { releasePedals(); }
    static void releasePedals() {
        GameControl::accelFwd = GameControl::accelBack = GameControl::steerAmount = 0;
        GameControl::shift = GameControl::brake = false;
    }
    /// A strip of `count` points along +Z.
    int strip(int count, float from = 0) {
        // AddSkidMark returns the index of the new point, and passing that back as the last
        // argument joins the next point to it. Each call of strip begins again from -1, so two
        // calls are never joined to each other.
        int last = -1;
        for (int i = 0; i < count; ++i) last = marks->AddSkidMark({0, 0, from + float(i)}, kUp, 0.5f, last);
        return last;
    }
    std::size_t quads() {
        // Frames must run first, since the mesh takes up new points while they do. A quad is two
        // triangles, or six indices, so a mesh of twelve indices counts as 2.
        runFrames();
        return marks->require<MeshRenderer>().mesh->indices().size() / 6;
    }

    Skidmarks* marks = nullptr;
};

TEST_F(SkidmarksTest, StripsJoinTheirPointsAndTheRingWritesOverTheOldest) {
    EXPECT_EQ(marks->AddSkidMark({}, kUp, -0.1f, -1), -1) << "a negative strength adds nothing";
    strip(3);
    EXPECT_EQ(quads(), 2u) << "three points of one strip make two quads";
    strip(1, 10);
    EXPECT_EQ(quads(), 2u) << "a new strip draws nothing until its second point";
    // Slot 2 is the end of the first strip. It has to be read here, because the eight points added
    // further down overwrite it.
    const auto& last = marks->skidmarks[2];
    EXPECT_NEAR(length(last.posl - last.posr), marks->markWidth, 1e-4f);
    EXPECT_NEAR(last.pos.y, marks->groundOffset, 1e-6f);

    // Eight more points overwrite the whole ring: the first strip and the single point are gone, and so is the quad
    // onto the oldest point that is left.
    strip(8, 20);
    EXPECT_EQ(quads(), 6u);
    // numMarks goes on counting past the size of the ring: 3 + 1 + 8 = 12 points for eight slots.
    // The point refused for its negative strength is not among them.
    EXPECT_EQ(marks->numMarks, 12);
}

TEST_F(SkidmarksTest, EveryWheelOfTheSceneGetsOneWriter) {
    // One wheel comes bare and the other with a writer of its own. Both must end with exactly one,
    // so the bare wheel has to be given a writer and the fitted one must not get a second.
    Object& cart = build("Cart", [](Object& root) {
        root.add<RigidBody>(400);
        root.addChild("Bare").add<WheelCollider>();
        Object& fitted = root.addChild("Fitted");
        fitted.add<WheelCollider>();
        fitted.add<WheelSkidmarks>();
    });
    runFrames(2);
    for (Object* wheel : cart.children()) EXPECT_EQ(wheel->getAllInChildren<WheelSkidmarks>().size(), 1u) << wheel->name();
}

TEST_F(SkidmarksTest, AWheelWithoutAMarkMeshWritesNothing) {
    // From here on marks points to a destroyed component, so this test must not call strip() or
    // quads().
    destroyNow(marks->object());
    floor();
    Object& cart = build("Cart", [](Object& root) {
        root.add<RigidBody>(400);
        root.add<BoxCollider>(Vec3(1, 0.5f, 2), Vec3(0, 0.6f, 0));
        for (const float z : {0.8f, -0.8f})
            for (const float x : {0.6f, -0.6f})
                root.addChild("Wheel", {x, 0.45f, z}).add<WheelCollider>().radius = 0.3f;
    });
    for (const Ref<WheelCollider>& wheel : cart.getAllInChildren<WheelCollider>())
        wheel->object().add<WheelSkidmarks>();
    runFor(0.5f);
    // The wheels roll along Z, so 6 m/s along X drags them sideways. That slide must still leave
    // lastSkidmark at -1, the value for no point to join on to.
    cart.require<RigidBody>().setVelocity({6, 0, 0});
    runFor(0.5f);
    for (const Ref<WheelSkidmarks>& writer : cart.getAllInChildren<WheelSkidmarks>())
        EXPECT_EQ(writer->lastSkidmark, -1);
}

TEST_F(SkidmarksTest, ASaloonCorneringHardLaysMarksAndOneDrivingStraightLaysNone) {
    marks->maxMarks = 1024;
    // The array is resized together with the limit, so that the ring has a slot for each of its
    // 1024 points.
    marks->skidmarks.assign(1024, {});
    floor(600);
    Object& car = instantiate(carTemplate(CarKind::Sedan), Vec3());
    car.require<AIVehicle>().vehicleStatus = VehicleStatus::Player;
    runFor(1);
    GameControl::accelFwd = 1;
    runFor(4);
    // Pulling away at full throttle must not count as skidding. As the count is still 0 here, the
    // marks found below all come from the corner.
    EXPECT_EQ(marks->numMarks, 0);
    GameControl::steerAmount = 1;
    runFor(1);
    EXPECT_GT(marks->numMarks, 20);
    EXPECT_GT(quads(), 10u);
}

// Gives each test a floor and cars to put on it. The constructor clears the pedals and the
// steering, so a test may end with them pressed. It does not clear shift, so a test that presses
// shift has to let it go itself.
class VehicleLogicTest : public PhysicsTest {
protected:
    VehicleLogicTest() {
        floor(300);
        G::isGameOver = false;
        GameControl::accelFwd = GameControl::accelBack = GameControl::steerAmount = 0;
    }
    Object& spawn(const Template& vehicle, VehicleStatus status, Vec3 at = {}) {
        Object& root = instantiate(vehicle, at);
        // The status is set before time runs, so the car does not spend the first half second
        // under another driver. That half second lets it settle on its wheels before the test
        // begins.
        root.require<AIVehicle>().vehicleStatus = status;
        runFor(0.5f);
        return root;
    }
    using G = GlobalConstant;
};

// Both kinds of car knock down a person whom they drive into (a bike throws its rider instead), and only the
// player's driving is his crime.
TEST_F(VehicleLogicTest, EitherKindOfCarRunsPeopleDown) {
    struct Ride {
        const char* what;
        Template car;
        VehicleStatus driver;
    };
    const Ride rides[] = {
        {"gearbox car", carTemplate(CarKind::Sedan), VehicleStatus::Player},
        {"gentle car", carTemplate(CarKind::Hatchback, {.physics = CarPhysics::Direct}), VehicleStatus::Player},
        {"chase car", carTemplate(CarKind::Police), VehicleStatus::ChasePlayer},
    };
    // The rides start 30 m apart, at x = 0, 30 and 60, so that no car meets the car or the body
    // left by the ride before.
    float x = 0;
    for (const Ride& ride : rides) {
        Object& vehicle = spawn(ride.car, ride.driver, {x, 0, 0});
        auto& brain = vehicle.require<AIVehicle>();
        brain.AIActive = false;  // Driven here, not by the road network.
        Object& person = instantiate(pedestrianTemplate(0), Vec3{x, 0, 12});
        person.show();
        runFrames();
        // The person stands 12 m ahead, which takes a second and a half at 8 m/s even if the car
        // gains no speed.
        vehicle.require<RigidBody>().setVelocity(vehicle.forward() * 8.f);
        GameControl::accelFwd = 1;
        // The pedal drives the player's two cars and AIAccel drives the chase car. Holding both
        // lets one loop serve all three rides.
        for (int frame = 0; frame < 150; ++frame) {
            brain.AIAccel = 1;
            runFrames();
        }
        GameControl::accelFwd = 0;
        EXPECT_LE(person.require<StatusInGame>().hp, 0) << ride.what;
        // The flag is the reverse of the player's guilt: false for the two cars he drives, true
        // for the police car.
        EXPECT_EQ(person.require<AICharacterControl>().isIaKill, ride.driver != VehicleStatus::Player) << ride.what;
        x += 30;
    }
}

// The keyboard car's chase camera stops short of a wall behind the car, but never of the car itself: stood on its
// nose after a jump, the car rose into the ray from above it, and the camera lay on its underside.
TEST_F(VehicleLogicTest, TheChaseCameraStandsOffAWallButSeesPastItsOwnCar) {
    Object& car = build("Car", [](Object& root) {
        // A kinematic body is not moved by gravity, so the car stays on its nose and the distances
        // below can be measured from a fixed point.
        root.add<RigidBody>(1000).setKinematic(true);
        // Nose down: the body stands four metres and more high, its underside a metre behind the point over it.
        root.add<BoxCollider>(Vec3(2, 5, 0.5f), Vec3(0, 2.5f, -1.25f));
    });
    auto& chase = build("Eye", [](Object& eye) { eye.add<Camera>(); }).add<CarCamera2>();
    chase.target = car;
    chase.distance = 8;
    chase.height = 2;
    runFrames(2);
    // The box fills z from -1 to -1.5 and stands across the line from the car to the camera. The
    // full 8 m shows that it was ignored.
    EXPECT_NEAR(distance(chase.object().position(), car.position() + kUp * 2.f), 8, 0.01f);

    // The wall is 1 m thick about z = -5, so its near face is at -4.5. The camera must stop 0.1 m
    // in front of that, at -4.4.
    block("Wall", {0, 2, -5}, {10, 4, 1});
    runFrames(2);
    EXPECT_NEAR(chase.object().position().z, -4.4f, 0.01f) << "short of the wall, by the lens's width";
}

TEST_F(VehicleLogicTest, GetInAndGetOutShareOneDebounce) {
    auto& input = build("GameControl", [](Object& root) { root.add<GameControl>(); }).require<GameControl>();
    input.GetInVehicle();
    EXPECT_TRUE(GameControl::driving);
    // No time has run since the car was entered, so this press falls inside the delay begun by
    // GetInVehicle.
    input.GetOutVehicle();
    EXPECT_TRUE(GameControl::driving) << "a press within 3 s is dropped";
    runFor(3.1f);
    input.GetOutVehicle();
    EXPECT_FALSE(GameControl::driving);
    EXPECT_FALSE(input.isvehiclecontrolclick);
}

TEST_F(VehicleLogicTest, TheSteeringButtonsGiveFullLockWhileTheStickRests) {
    Object& car = spawn(carTemplate(CarKind::Sedan), VehicleStatus::Player);
    GameControl::steerAmount = 1;
    // Each direction is held for a second before it is read, so the check is on where the steering
    // ends and not on how fast it gets there.
    runFor(1);
    EXPECT_NEAR(car.require<VehicleControl>().steer, 1, 1e-4f);
    GameControl::steerAmount = -1;
    runFor(1);
    EXPECT_NEAR(car.require<VehicleControl>().steer, -1, 1e-4f);
}

TEST_F(VehicleLogicTest, InTheSimpleSchemeTheDesktopsAxesDrive) {
    auto& input = build("GameControl", [](Object& root) { root.add<GameControl>(); }).require<GameControl>();
    input.controlMode = ControlMode::simple;
    Object& car = spawn(carTemplate(CarKind::Sedan), VehicleStatus::Player);
    GameControl::accelFwd = 1;  // The HUD's pedal counts for nothing in this scheme.
    runFor(2);
    EXPECT_LT(length(car.require<RigidBody>().velocity()), 0.2f);
    input::setAxis("Vertical", 1);
    input::setAxis("Horizontal", -1);
    runFor(2);
    // Speed is measured along the car's own forward direction, so rolling backwards or sliding
    // sideways would not pass.
    EXPECT_GT(dot(car.require<RigidBody>().velocity(), car.forward()), 4);
    EXPECT_NEAR(car.require<VehicleControl>().steer, -1, 1e-4f);
    // The axes belong to the input system and not to the fixture, whose constructor does not reset
    // them, so they are put back here.
    input::setAxis("Vertical", 0);
    input::setAxis("Horizontal", 0);
}

TEST_F(VehicleLogicTest, AChasingCarDrivesOnItsBrain) {
    Object& car = spawn(carTemplate(CarKind::Police), VehicleStatus::ChasePlayer);
    auto& brain = car.require<AIVehicle>();
    brain.AIActive = false;  // This test drives it, not the road network.
    for (int frame = 0; frame < 120; ++frame) {
        brain.AIAccel = 1;
        brain.AISteer = 0;
        runFrames();
    }
    EXPECT_GT(length(car.require<RigidBody>().velocity()), 3);
}

TEST_F(VehicleLogicTest, OnlyThePlayersCarEndsTheMatchInTheWater) {
    // The pond covers z from 17 to 23 and the cars start at z = 14. At 6 m/s the 3 m to its edge
    // take half a second of the 1.5 s allowed.
    Object& pool = block("Pond", {0, 0.5f, 20}, {30, 1, 6});
    pool.setTag("Water");
    Object& traffic = spawn(carTemplate(CarKind::Taxi), VehicleStatus::EmptyOn, {-8, 0, 14});
    Object& players = spawn(carTemplate(CarKind::Sedan), VehicleStatus::Player, {8, 0, 14});
    Object& host = Object::create("Host");
    host.hide();
    GameController::Instance = host.add<GameController>();

    // A plain reference cannot tell whether its object still exists. The Ref can be tested for
    // that after the taxi has been in the water.
    const Ref<Object> taxi = traffic;
    // Traffic has to go first: once the player's car has set isGameOver, the flag could no longer
    // show that the taxi left it alone.
    traffic.require<RigidBody>().setVelocity({0, 0, 6});
    runFor(1.5f);
    EXPECT_FALSE(G::isGameOver) << "traffic in the water is no business of the match";
    EXPECT_TRUE(taxi) << "nor does it load the scene again";
    players.require<RigidBody>().setVelocity({0, 0, 6});
    runFor(1.5f);
    EXPECT_TRUE(G::isGameOver);
}

TEST_F(VehicleLogicTest, EveryNitroCanComesBack3SecondsAfterItWasTaken) {
    Object& car = spawn(carTemplate(CarKind::Hatchback, {.physics = CarPhysics::Direct}), VehicleStatus::Player);
    auto& nitro = car.require<VehicleNitro1>();
    Object& first = instantiate(nitroTemplate(false), Vec3(20, 0, 0));
    Object& second = instantiate(nitroTemplate(true), Vec3(30, 0, 0));
    runFrames();
    // The pickups are made by calling the trigger handler, so the car need not drive to the cans.
    nitro.onTriggerEnter(first.require<SphereCollider>());
    runFor(1);
    nitro.onTriggerEnter(second.require<SphereCollider>());
    EXPECT_FALSE(first.isActive());
    EXPECT_FALSE(second.isActive());
    // The first can was taken 3.1 s ago and the second 2.1 s ago, so only the first is back. One
    // more second brings the second to 3.1 s. The cans must therefore be timed separately, even
    // when their waits overlap.
    runFor(2.1f);
    EXPECT_TRUE(first.isActive());
    EXPECT_FALSE(second.isActive());
    runFor(1);
    EXPECT_TRUE(second.isActive());
    EXPECT_TRUE(nitro.nitrobarimage);
}

TEST_F(VehicleLogicTest, TheNitroButtonPushesAGentleCarPastItsLimit) {
    Object& car = spawn(carTemplate(CarKind::Hatchback, {.physics = CarPhysics::Direct}), VehicleStatus::Player);
    car.require<CarComponents>().SetSpeed(true);
    GameControl::accelFwd = 1;
    runFor(4);
    // The speed is noted before shift is pressed, so that the gain from the nitro is measured
    // against what this car really reached.
    const float limited = length(car.require<RigidBody>().velocity());
    EXPECT_NEAR(limited, 10, 1);
    GameControl::shift = true;
    runFor(1);
    const auto& nitro = car.require<VehicleNitro1>();
    ASSERT_TRUE(nitro.Car1AfterBurner1->isActive());
    const auto* flame = nitro.Car1AfterBurner1->getInChildren<ParticleSystem>();
    ASSERT_TRUE(flame);
    EXPECT_LT(dot(flame->object().rotation() * flame->style.axis, car.forward()), -0.9f)
        << "the jet leaves the car backwards";
    GameControl::shift = false;
    // No frame has run since the button was released, so this is still the speed reached under
    // nitro: above 14 m/s if the limit held at 10.
    EXPECT_GT(length(car.require<RigidBody>().velocity()), limited + 4);
    runFor(0.1f);
    EXPECT_FALSE(nitro.Car1AfterBurner1->isActive()) << "the afterburners go out with the button";
}

}  // namespace
}  // namespace umber::content
