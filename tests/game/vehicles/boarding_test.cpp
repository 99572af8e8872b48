/*
 * Plays boarding and leaving of cars, bikes and a helicopter from start to end in simulated
 * frames, with a player made of just the components boarding needs. There are two ways into a car:
 * OnTrigger with GameControl::driving set goes door by door, while onTriggerEnter followed by
 * GetinCar is quick. Tests wait with runUntil until a status field of DriveVehicle or a global
 * flag changes, then check where the player is, the vehicle's tag and its AIVehicle status.
 * GlobalConstant and GameControl are static and outlive a test, so the fixture resets what
 * boarding reads.
 */
#include "content/templates/player/player_graph.h"
#include "content/templates/vehicles/vehicle_templates.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/core/profile/inventory.h"
#include "game/core/state/global_constant.h"
#include "game/vehicles/boarding/bike_animation.h"
#include "game/vehicles/boarding/bike_components.h"
#include "game/vehicles/boarding/car_components.h"
#include "game/vehicles/boarding/drive_vehicle.h"
#include "game/vehicles/driving/helicopter.h"
#include "game/vehicles/input/game_control.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "support/physics_test.h"

namespace umber::content {
namespace {

using G = GlobalConstant;

/// The player with what boarding needs of him, beside a floor, and a vehicle to board.
class BoardingTest : public PhysicsTest {
protected:
    BoardingTest() {
        floor(200);
        Object& root = makePlayer({-6, 0, 0});
        player = &root;
        drive = &root.require<DriveVehicle>();
        // Reset before the first frame, so that the new player's components do not start from the
        // flags of an earlier test.
        G::isOnVehicle = G::isOnBike = G::inCar = false;
        // A test before may have left the player dead, and a dead player's way out of a car is not the quick one.
        G::playerHealth = 100;
        GameControl::driving = false;
        runFrames();
    }

    // Builds a complete player and returns it without touching the fixture's pointers, so a test
    // can bring in a second one beside the first.
    Object& makePlayer(Vec3 at) {
        Object& root = build("Player", [](Object& player) {
            player.setTag("Player");
            auto& body = player.add<RigidBody>(70);
            // Without this the upright capsule would tip over as soon as physics pushed it.
            body.setFrozenRotation(kAllAxes);
            player.add<CapsuleCollider>(0.35f, 1.8f, kUp * 0.9f);
            player.add<Animator>(playerController());
            auto& drive = player.add<DriveVehicle>();
            // Boarding reaches the body and the collider through this struct, so it is filled in
            // here by hand.
            drive.characterComponents = {.myRigidbody = body, .myCollider = player.get<CapsuleCollider>()};
            // Starts disabled, as on foot; a bike ride switches it on and its end must switch it
            // off again.
            player.add<BikeAnimation>().setEnabled(false);
        });
        root.setPosition(at);
        return root;
    }
    // Vehicles appear at the origin, six metres from the player, and get half a second to settle
    // on their wheels before anyone boards.
    Object& spawn(const Template& vehicle) {
        Object& root = instantiate(vehicle, Vec3());
        runFor(0.5f);
        return root;
    }
    // Handles are found by name, the kind followed by "Handle", as in "SedanHandle". The name must
    // exist in the template, because the result is used unchecked.
    static Collider& handleOf(Object& vehicle, std::string_view kind) {
        return vehicle.findDescendant(std::string(kind) + "Handle")->require<BoxCollider>();
    }
    bool sitsIn(const Object& vehicle) const { return player->isInside(vehicle); }

    Object* player = nullptr;
    DriveVehicle* drive = nullptr;
};

TEST_F(BoardingTest, ABoardingCalledOffAtTheDoorLeavesHimOnFootBesideTheCar) {
    Object& car = spawn(carTemplate(CarKind::Sedan));
    GameControl::driving = true;
    drive->OnTrigger(handleOf(car, "Sedan"));
    // inCar comes before Sit: he is already inside the car but boarding is not finished, which is
    // the moment to call it off.
    ASSERT_TRUE(runUntil([&] { return drive->playerCarStatus == PlayerCarStatus::inCar; }, 10));
    ASSERT_TRUE(sitsIn(car));

    // Everything boarding has changed so far must be undone by this one call: status, flags,
    // collider and both bodies. It also clears driving, or the request to board would still stand.
    drive->OutOfGetDrivePRocess();
    runFrames();
    EXPECT_FALSE(sitsIn(car));
    EXPECT_EQ(drive->playerCarStatus, PlayerCarStatus::Idle);
    EXPECT_FALSE(drive->gettingOnCar);
    EXPECT_FALSE(G::isOnVehicle);
    EXPECT_FALSE(GameControl::driving);
    EXPECT_TRUE(player->require<CapsuleCollider>().isEnabled());
    EXPECT_FALSE(player->require<RigidBody>().isKinematic());
    // He is put down at the door handle, to within 5 cm, and not left at the seat.
    EXPECT_LT(length(player->position() - car.findDescendant("SedanHandle")->position()), 0.05f);
    EXPECT_FALSE(car.require<RigidBody>().isKinematic());
}

TEST_F(BoardingTest, TheQuickWayOutClearsTheDrivingPoseAndGivesTheCarBackItsTag) {
    Object& car = spawn(carTemplate(CarKind::Sedan));
    // GetinCar takes no vehicle, so the handle has to be touched first to tell which car is meant.
    drive->onTriggerEnter(handleOf(car, "Sedan"));
    drive->GetinCar();
    ASSERT_TRUE(runUntil([&] { return drive->playerCarStatus == PlayerCarStatus::Sit; }, 10));
    EXPECT_TRUE(G::isOnVehicle);
    // The tag and the AIVehicle status change together: P_Vehicle and Player while he drives,
    // Vehicle and EmptyOn after he has left.
    EXPECT_TRUE(car.hasTag("P_Vehicle"));
    EXPECT_EQ(car.require<AIVehicle>().vehicleStatus, VehicleStatus::Player);
    EXPECT_TRUE(player->require<Animator>().getBool("DriveCar"));

    GameControl::driving = false;
    // The same call serves both ways: seated, it takes him out. Both driving poses must be
    // cleared, or he would go on foot in a sitting pose.
    drive->GetinCar();
    ASSERT_TRUE(runUntil([&] { return drive->playerCarStatus == PlayerCarStatus::Idle; }, 10));
    EXPECT_FALSE(player->require<Animator>().getBool("DriveCar"));
    EXPECT_FALSE(player->require<Animator>().getBool("DriveBike"));
    EXPECT_TRUE(car.hasTag("Vehicle"));
    EXPECT_EQ(car.require<AIVehicle>().vehicleStatus, VehicleStatus::EmptyOn);
    EXPECT_FALSE(sitsIn(car));
    EXPECT_FALSE(G::isOnVehicle);
}

// A car taken from the traffic uses up one of the free cars when he has reached its door; the quick way in has no
// door to reach and takes none.
TEST_F(BoardingTest, OnlyTheDoorByDoorWayIntoATrafficCarUsesUpAFreeCar) {
    const Object& store = build("Inventory", [](Object& root) { root.add<InventoryManager>(); });
    auto& inventory = store.require<InventoryManager>();
    for (const bool quick : {false, true}) {
        Object& car = spawn(carTemplate(CarKind::Sedan));
        auto& brain = car.require<AIVehicle>();
        // The AI status makes the car count as traffic, while inactive driving and zero pedals
        // keep it standing where its handle can be used.
        brain.vehicleStatus = VehicleStatus::AI;
        brain.AIActive = false;
        brain.AIAccel = brain.AISteer = 0;
        // Set again in each round, so the quick way is not measured against what the first round
        // used up.
        inventory.CarCount = 2;
        if (quick) {
            drive->onTriggerEnter(handleOf(car, "Sedan"));
            drive->GetinCar();
        } else {
            GameControl::driving = true;
            drive->OnTrigger(handleOf(car, "Sedan"));
        }
        ASSERT_TRUE(runUntil([&] { return drive->playerCarStatus == PlayerCarStatus::Sit; }, 15)) << quick;
        EXPECT_EQ(inventory.CarCount, quick ? 2 : 1) << (quick ? "the quick way" : "door by door");

        // Clearing driving is enough to start the way out door by door. The quick way needs
        // GetinCar as well.
        GameControl::driving = false;
        if (quick) drive->GetinCar();
        // Idle alone is not the end of leaving; gettingOnCar must be down too before the car may
        // be destroyed.
        ASSERT_TRUE(
            runUntil([&] { return drive->playerCarStatus == PlayerCarStatus::Idle && !drive->gettingOnCar; }, 15));
        EXPECT_EQ(inventory.CarCount, quick ? 2 : 1) << "leaving takes none";
        // The next round spawns its car at the same spot, so this one has to be gone by then.
        destroyNow(car);
        runFrames();
    }
}

TEST_F(BoardingTest, AMatchLeftFromABikesSaddleDoesNotBarTheQuickWayInAtTheNext) {
    // The static flag stays set as if the match had ended on a bike, and the old player is only
    // hidden. The next player has to get into a car in spite of it.
    G::isOnBike = true;
    player->hide();
    Object& next = makePlayer({6, 0, 0});
    auto& nextDrive = next.require<DriveVehicle>();
    runFrames();
    Object& car = spawn(carTemplate(CarKind::Sedan));
    nextDrive.onTriggerEnter(handleOf(car, "Sedan"));
    nextDrive.GetinCar();
    EXPECT_TRUE(runUntil([&] { return nextDrive.playerCarStatus == PlayerCarStatus::Sit; }, 10));
}

TEST_F(BoardingTest, TheDoorByDoorWayInSwingsTheDoorSeatsHimAndShutsIt) {
    Object& car = spawn(carTemplate(CarKind::Sedan));
    const CarComponents& parts = car.require<CarComponents>();
    GameControl::driving = true;
    drive->OnTrigger(handleOf(car, "Sedan"));
    // Noted inside the wait, because the door has opened and shut again by the time the status is
    // Sit.
    float widest = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            widest = std::max(widest, parts.door->localEulerAngles().y);
            return drive->playerCarStatus == PlayerCarStatus::Sit;
        },
        15));
    EXPECT_GT(widest, 40) << "the door swings open";
    // deltaAngle is used since a door a hair past shut may read 359.9 degrees, which is 0.1 away
    // from 0 and not 359.9.
    EXPECT_LT(std::abs(deltaAngle(0, parts.door->localEulerAngles().y)), 1) << "and is shut once he sits";
    // Two more frames let his place settle before it is compared with the seat.
    runFrames(2);
    EXPECT_TRUE(sitsIn(car));
    EXPECT_TRUE(car.hasTag("P_Vehicle"));
    EXPECT_LT(length(player->position() - parts.sitPoint->position()), 0.05f);

    // This alone starts the way out; no second call is made to DriveVehicle.
    GameControl::driving = false;
    ASSERT_TRUE(runUntil([&] { return !drive->gettingOnCar; }, 15));
    EXPECT_FALSE(sitsIn(car));
    EXPECT_TRUE(car.hasTag("Vehicle"));
    EXPECT_FALSE(G::isOnVehicle);
    // up().y is the cosine of his tilt, so 1e-4 allows less than one degree. A lean kept from the
    // car's seat would show here.
    EXPECT_NEAR(player->up().y, 1, 1e-4f) << "he stands up straight";
}

TEST_F(BoardingTest, ACrashedRiderIsOnFootWithTheBikeNoLongerHis) {
    Object& bike = spawn(bikeTemplate(BikeKind::SportsBike));
    GameControl::driving = true;
    drive->OnTrigger(handleOf(bike, "SportsBike"));
    ASSERT_TRUE(runUntil([&] { return drive->playerBikeStatus == PlayerBikeStatus::Sit; }, 10));
    EXPECT_TRUE(player->require<BikeAnimation>().isEnabled());
    EXPECT_TRUE(bike.hasTag("P_Vehicle"));

    // The crash itself ends the ride: driving is cleared by PlayerHit, not by the test. The bike
    // becomes EmptyOn, a vehicle without a driver, and does not go back to AI.
    drive->PlayerHit();
    runFrames();
    EXPECT_FALSE(sitsIn(bike));
    EXPECT_FALSE(GameControl::driving);
    EXPECT_FALSE(player->require<BikeAnimation>().isEnabled());
    EXPECT_TRUE(bike.hasTag("Vehicle"));
    EXPECT_EQ(bike.require<AIVehicle>().vehicleStatus, VehicleStatus::EmptyOn);
    // Getting up takes time, so isRecover is waited for and not expected on the next frame.
    EXPECT_TRUE(runUntil([&] { return drive->isRecover; }, 5)) << "he gets up at the end of his fall";
}

TEST_F(BoardingTest, ABikeThatLosesItsHitPointsWithNoRiderOnItHidesNothing) {
    Object& bike = spawn(bikeTemplate(BikeKind::Cruiser, {.status = VehicleStatus::EmptyOn}));
    auto& parts = bike.require<BikeComponents>();
    // Makes sure that the bike really has no rider, the case OnDriverOut has to cope with. It must
    // leave the status alone and must not hide the bike itself.
    ASSERT_FALSE(parts.driver);
    parts.OnDriverOut();
    EXPECT_EQ(bike.require<AIVehicle>().vehicleStatus, VehicleStatus::EmptyOn);
    EXPECT_TRUE(bike.isActiveInScene());
}

TEST_F(BoardingTest, AnAIRiderMakesWayForThePlayer) {
    Object& bike = spawn(bikeTemplate(BikeKind::SportsBike, {.status = VehicleStatus::AI}));
    // Found before boarding and read again afterwards: the AI rider is hidden when the player
    // takes over, not destroyed, so the pointer stays good.
    Object* rider = bike.findDescendant("Driver");
    ASSERT_TRUE(rider && rider->isActiveInScene());
    GameControl::driving = true;
    drive->OnTrigger(handleOf(bike, "SportsBike"));
    ASSERT_TRUE(runUntil([&] { return drive->playerBikeStatus == PlayerBikeStatus::Sit; }, 10));
    EXPECT_FALSE(rider->isActiveInScene());
    EXPECT_EQ(bike.require<AIVehicle>().vehicleStatus, VehicleStatus::Player);
}

TEST_F(BoardingTest, LeavingTheHelicopterWhileStillClimbingInIsIgnored) {
    Object& heli = spawn(helicopterTemplate());
    // OnHelicopter takes no argument, so the helicopter is made known through the static Instance.
    HelicopterController::Instance = heli.require<HelicopterController>();
    drive->OnHelicopter();
    runFrames();
    // The same call boards and leaves. One frame after the first he is still climbing in, and this
    // second one must neither turn him back nor be kept for later.
    drive->OnHelicopter();
    ASSERT_TRUE(runUntil([&] { return G::isOnVehicle; }, 5));
    // Time enough for a delayed exit to show itself after he has been seated.
    runFor(0.5f);
    EXPECT_EQ(drive->Control, TriggerType::Heli);
    EXPECT_TRUE(sitsIn(heli));
    EXPECT_TRUE(heli.require<HelicopterController>().IsControl);
}

// Set down on a roof with its door over the edge, the pilot stepped out beside the door and fell to the street. He
// gets out where there is floor, the door's side if it has any.
TEST_F(BoardingTest, HeGetsOutOfTheHelicopterWhereThereIsFloor) {
    constexpr float kRoof = 12;
    // The roof is 20 wide and centred at edge + 10, so it runs from edge to edge + 20. With -4
    // there is floor on both sides of the helicopter at x = 0; with 0 its door side hangs over the
    // drop.
    for (const float edge : {-4.f, 0.f}) {
        SCOPED_TRACE(edge < 0 ? "the roof under the door" : "the door over the edge");
        Object& roof = block("Roof", {edge + 10, kRoof - 0.5f, 0}, {20, 1, 20});
        Object& heli = instantiate(helicopterTemplate(), {0, kRoof, 0});
        runFor(0.5f);
        HelicopterController::Instance = heli.require<HelicopterController>();
        // Put on the door's side at roof height, where he would board from.
        player->setPosition({-2, kRoof, 1.3f});
        drive->OnHelicopter();
        ASSERT_TRUE(runUntil([&] { return G::isOnVehicle; }, 5));
        drive->OnHelicopter();
        ASSERT_TRUE(runUntil([&] { return !G::isOnVehicle && drive->Control == TriggerType::None; }, 5));
        // Long enough for a fall to the street to show in his height.
        runFor(2);
        const Vec3 at = player->position();
        EXPECT_GT(at.y, kRoof - 0.5f) << "he fell off the roof";
        EXPECT_GT(at.x, edge) << "he stands beyond the roof's edge";
        // Measured on the ground plane only, so that a difference in height does not count.
        EXPECT_LT(distance(Vec2(at.x, at.z), Vec2(heli.position().x, heli.position().z)), 4.5f) << "he is far off";
        const bool doorSide = at.x < heli.position().x;
        // The two sides agree only if he uses the door when edge is -4 and the far side when it is
        // 0.
        EXPECT_EQ(doorSide, edge < -2) << "he did not use the door";
        // The sphere sits at the middle of his body, 0.9 up, and must touch the boarding collider;
        // otherwise he would be stranded on the roof.
        const Collider& boarding = heli.findDescendant("HelicopterHandle")->require<BoxCollider>();
        EXPECT_THAT(physics::overlapSphere(at + kUp * 0.9f, 0.2f), testing::Contains(&boarding))
            << "he cannot get back in from there";
        destroyNow(heli);
        destroyNow(roof);
        runFrames();
    }
}

TEST_F(BoardingTest, LettingGoOfTheGunOnTheGroundDoesNotCallOffTheTakeOff) {
    Object& heli = spawn(helicopterTemplate());
    auto& controller = heli.require<HelicopterController>();
    HelicopterController::Instance = controller;
    drive->OnHelicopter();
    ASSERT_TRUE(runUntil([&] { return G::isOnVehicle; }, 5));
    ASSERT_TRUE(controller.IsOnGround());

    // A tap on the fire button while the rotors are still winding up.
    controller.FireBullets();
    // Release is called while still on the ground, where it must not stop the rotors. The 20
    // seconds leave room for them to wind up.
    controller.Release();
    EXPECT_TRUE(runUntil([&] { return !controller.IsOnGround(); }, 20));
}

}  // namespace
}  // namespace umber::content
