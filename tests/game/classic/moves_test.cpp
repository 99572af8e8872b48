/*
 * Sets up small physics scenes for a wall walker, a pick-up, a hit-mark renderer, a rope winch and
 * a bike, lets simulated time pass and checks where things end up. Components are linked by hand
 * through their public fields before the first frames run. Positions are checked within
 * tolerances, because the bodies settle through the physics steps, while clamped lengths and
 * counters are checked exactly.
 */
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/core/state/global_constant.h"
#include "engine/physics/joint.h"
#include "game/player/gadgets/rope_winch.h"
#include "game/player/moves/wall_walker.h"
#include "game/world/ai/city/status_in_game.h"
#include "game/world/missions/shooting_targets.h"
#include "game/player/pickups/weapon_pickups.h"
#include "support/engine_test.h"

namespace umber {
namespace {

using Moves = EngineTest;

TEST_F(Moves, AJumpOntoAWallLandsStandingOnIt) {
    Object& floor = Object::create("Floor");
    // The offset of -0.5 puts the top of the floor at height 0, so the walker's box, 1 high and
    // centred at 0.5, starts resting on it.
    floor.add<BoxCollider>(Vec3(20, 1, 20), Vec3(0, -0.5f, 0));
    Object& wall = Object::create("Wall");
    wall.setPosition({0, 5, 5});
    wall.add<BoxCollider>(Vec3(20, 10, 1));
    Object& box = Object::create("Walker");
    box.setPosition({0, 0.5f, 0});
    box.add<RigidBody>(60);
    box.add<BoxCollider>(Vec3(0.6f, 1, 0.6f));
    auto& walker = box.add<QM_CharController>();
    // The walker needs time to find the ground first; a jump onto the wall starts from a settled
    // stance.
    runFor(0.5f);
    EXPECT_TRUE(walker.isGrounded);
    EXPECT_NEAR(walker.distGround, 1, 1e-5f);

    input::bindButton("Jump", Key::Space);
    input::key("Space", true);
    runFrames();
    // Space is held for the start of the jump alone, so landing cannot set off another one.
    input::key("Space", false);
    EXPECT_TRUE(walker.jumping);
    // The body is kinematic during the jump, so physics does not disturb the move, and has to
    // become dynamic again on landing for the wall's pull to act.
    EXPECT_TRUE(box.require<RigidBody>().isKinematic());
    runFor(1.2f);
    EXPECT_FALSE(walker.jumping);
    EXPECT_FALSE(box.require<RigidBody>().isKinematic());
    EXPECT_NEAR(walker.myNormal.z, -1, 1e-3f);
    // It lands off the wall's face by its ground distance and half a metre, and the wall's pull draws it in.
    EXPECT_GT(box.position().z, 4.5f - 1.5f - 0.01f);
    EXPECT_LT(box.position().z, 4.5f - 0.5f + 0.01f);
    EXPECT_NEAR(glm::dot(box.up(), Vec3(0, 0, -1)), 1, 0.01f);
}

TEST_F(Moves, LeavingAnyTriggerHidesThePickUpPanel) {
    Object& place = Object::create("Place");
    auto& pickUp = place.add<WeaponPickUpsSystem>();
    pickUp.index = 3;
    pickUp.panel = Object::create("Panel");
    pickUp.panel->hide();
    Object& player = Object::create("Player");
    player.setTag("Player");
    Collider& body = player.add<CapsuleCollider>();
    Collider& other = Object::create("Crate").add<BoxCollider>();
    // Entering is checked for the Player tag, so the crate opens nothing.
    pickUp.onTriggerEnter(other);
    EXPECT_FALSE(pickUp.panel->isActive());
    pickUp.onTriggerEnter(body);
    EXPECT_EQ(GlobalConstant::GunPickIndex, 3);
    EXPECT_TRUE(pickUp.panel->isActive());
    // Leaving has no such check: the crate hides the panel although the player has not left.
    pickUp.onTriggerExit(other);
    EXPECT_FALSE(pickUp.panel->isActive());
}

TEST_F(Moves, HitMarksFillTheRingOfSlotsAndCoolOff) {
    Object& model = Object::create("Model");
    auto& renderer = model.add<MeshRenderer>();
    auto& marks = model.add<DamageFX>();
    // There are 200 slots. Hits 0 to 199 fill them, and hit 200 wraps round to slot 0, which
    // leaves the counter at 1.
    for (int i = 0; i < 201; ++i) marks.Hit({float(i), 0, 0}, 0.1f, 1, 1, 1, 0.5f);
    EXPECT_EQ(marks._counter, 1);
    EXPECT_EQ(marks._points[0].x, 200);  // the 201st hit took the first slot again
    EXPECT_EQ(renderer.material->vectorArrays.at("_Points").size(), 200);
    runFor(3);
    EXPECT_LT(marks._data[0].y, 1);  // heat and burn fade, dirt stays
    EXPECT_EQ(marks._data[0].x, 1);
    marks.Clear();
    EXPECT_EQ(marks._points[5], Vec4(0));
}

TEST_F(Moves, TheWinchPaysOutAndWindsInWithinItsLimits) {
    Object& top = Object::create("Drum");
    top.setPosition({0, 10, 0});
    Object& load = Object::create("Load");
    // The load starts 1.5 below the drum with a rope of 2, so it first drops until the rope is
    // taut at 10 - 2 = 8.
    load.setPosition({0, 8.5f, 0});
    auto& body = load.add<RigidBody>(5);
    load.add<BoxCollider>(Vec3(1));
    auto& joint = load.add<SpringJoint>();
    joint.connectedAnchor = top.position();
    auto& winch = Object::create("Winch").add<RopeControllerSimple>();
    winch.whatTheRopeIsConnectedTo = top;
    winch.whatIsHangingFromTheRope = body;
    winch.springJoint = joint;
    winch.ropeLength = 2;
    winch.maxRopeLength = 4;
    runFor(1);
    // The winch replaces the mass of 5 given above with its own load mass.
    EXPECT_EQ(body.mass(), 100);
    // The load and 2 m of rope come to about 119.5 kg; their weight divided by 0.01 gives about
    // 117,207, a spring that stretches 0.01 m under that weight. The damper follows as 0.8 of it.
    EXPECT_NEAR(joint.spring, (100 + 2 * 0.0012566f * 7750) * 9.81f / 0.01f, 1);
    EXPECT_NEAR(joint.damper, 0.8f * joint.spring, 1);
    EXPECT_NEAR(load.position().y, 8, 0.05f);

    input::key("O", true);
    runFor(0.5f);
    // Half a second adds 1 m, so the rope runs at 2 m per second. Two more seconds would reach 7,
    // but the limit stops it at exactly 4.
    EXPECT_NEAR(winch.ropeLength, 3, 0.05f);
    runFor(2);
    input::key("O", false);
    EXPECT_EQ(winch.ropeLength, 4);
    EXPECT_EQ(joint.maxDistance, 4);
    runFor(1);
    EXPECT_NEAR(load.position().y, 6, 0.05f);

    input::key("I", true);
    runFor(3);
    input::key("I", false);
    // Three seconds of winding would take off 6 m; the lower limit holds the rope at 1, so the
    // load comes to rest at 10 - 1 = 9.
    EXPECT_EQ(winch.ropeLength, 1);
    runFor(2);
    EXPECT_NEAR(load.position().y, 9, 0.1f);
}

TEST_F(Moves, ABikeRidesItsLoopUntilItsRiderIsShot) {
    Object& floor = Object::create("Floor");
    floor.add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0));
    Object& bike = Object::create("Bike");
    bike.add<RigidBody>(150);
    bike.add<BoxCollider>(Vec3(0.5f, 1, 2), Vec3(0, 0.5f, 0));
    auto& status = bike.add<StatusInGame>();
    auto& ride = bike.add<BikeRide>();
    // The points form a closed square of 40 m in all, and the bike starts on the first one.
    ride.points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    ride.speed = 5;
    // The ride and the rider share this status, through which the rider's death reaches the bike.
    ride.status = status;
    ride.thrownRider = Object::create("Thrown");
    ride.thrownRider->hide();
    auto& rider = bike.addChild("Rider").add<BikeRiderDeathController>();
    rider.status = status;

    runFor(1);
    EXPECT_NEAR(bike.position().x, 5, 0.2f);
    EXPECT_NEAR(bike.position().z, 0, 1e-3f);
    // After 3.2 s the bike has covered 16 m: 10 along x and then 6 along z.
    runFor(2.2f);  // round the first corner
    EXPECT_NEAR(bike.position().x, 10, 1e-3f);
    EXPECT_GT(bike.position().z, 5);
    EXPECT_GT(glm::dot(bike.forward(), Vec3(0, 0, 1)), 0.9f);
    runFor(4.8f);  // a lap of 40 m in 8 s brings it back to the start
    EXPECT_NEAR(bike.position().x, 0, 0.2f);
    EXPECT_NEAR(bike.position().z, 0, 0.2f);

    rider.isDead = true;
    // Two frames give the death time to pass from the rider through the status to the ride,
    // whichever of them updates first.
    runFrames(2);
    EXPECT_EQ(status.hp, 0);
    EXPECT_TRUE(ride.fallen());
    EXPECT_FALSE(bike.require<RigidBody>().isKinematic());
    EXPECT_TRUE(ride.thrownRider->isActive());
    const Vec3 stopped = bike.position();
    runFor(2);
    // Still riding at 5 m per second, the bike would cover 10 m along the path in these 2 s; less
    // than 4 m shows that it has left its loop and just slides to a stop. Height is left out,
    // since it may tip over.
    EXPECT_LT(glm::distance(flattened(bike.position()), flattened(stopped)), 4);
}

}  // namespace
}  // namespace umber
