#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/ribbon.h"
#include "game/core/layers.h"
#include "game/core/state/global_constant.h"
#include "game/player/camera/canopies.h"
#include "game/player/camera/orbit.h"
#include "support/physics_test.h"

namespace umber {
namespace {

using G = GlobalConstant;

constexpr Vec3 kHead{0, 1.55f, 0};

struct OrbitNearWall : PhysicsTest {
    /// The camera reads the game's globals: what an earlier test left (a dead player, a lost match, a gun raised) must
    /// not move it here.
    OrbitNearWall() {
        G::isAim = G::isCameraShake = G::isFireing = G::isGameOver = G::isPause = false;
        G::playerHealth = 100;
    }
    Object& player = []() -> Object& {
        Object& body = place("Player", {});
        body.setTag("Player");
        return body;
    }();
    CameraRotationControl& camera = []() -> CameraRotationControl& {
        auto& orbit = place("Camera", {0, 1.55f, -3.9f}).add<CameraRotationControl>();
        orbit.lineOfSightMask = LayerMask::of({layers::kDefault});
        orbit.cameraDistance = 3.9f;
        orbit.targetOffset = {0.35f, 1.55f, 0};
        return orbit;
    }();
};

/// Whether the head is inside the picture of a 55 degree lens at 4:3, with a margin.
void expectInSight(const CameraRotationControl& camera, const char* where) {
    const Vec3 seen = camera.object().toLocalDirection(kHead - camera.position());
    ASSERT_GT(seen.z, 0) << where << ": he is behind the camera";
    EXPECT_LT(degrees(std::atan2(std::abs(seen.y), seen.z)), 25.f) << where << ": he is out of sight";
    EXPECT_LT(degrees(std::atan2(std::abs(seen.x), seen.z)), 32.f) << where << ": he is out of sight";
}

// The player's back is a capsule's radius from the wall, so the camera has no room behind him at all: it comes in
// over his shoulder and goes on looking the way he does, rather than rising over his head to look down on his crown
// and the ground at his feet, and he is out of the picture until there is room to show him again, into which he fades
// back over some frames rather than popping.
TEST_F(OrbitNearWall, WithAWallAtHisBackItLooksAheadOverHisShoulderAndShowsHimAgainOnceThereIsRoom) {
    const MeshRenderer& figure = player.addChild("Model").add<MeshRenderer>();
    Object& wall = block("Wall", {0, 2, -0.85f}, {10, 4, 1});
    runFor(1.5f);
    const Vec3 eye = camera.position();
    EXPECT_GT(eye.z, -0.35f) << "in the wall";
    EXPECT_LT(eye.y, kHead.y + 0.4f) << "rose over his head";
    EXPECT_GT(distance(eye, kHead), 0.3f) << "in his head";
    EXPECT_LT(std::abs(deltaAngle(0, camera.object().eulerAngles().x)), 3.f) << "does not look the way he does";
    EXPECT_EQ(figure.fade, 0);

    destroyNow(wall);
    int fading = 0;
    for (int frame = 0; frame < 90; ++frame, runFrames()) fading += figure.fade > 0 && figure.fade < 1;
    EXPECT_EQ(figure.fade, 1);
    EXPECT_GE(fading, 4) << "popped back in";
    expectInSight(camera, "with the wall gone");
}

// A parked car or a crate just behind him is too low to need the close-up of a wall: the camera swings up over it
// and stays at its distance, looking down on him, and looks ahead again while he aims.
TEST_F(OrbitNearWall, SomethingLowBehindHimIsLookedOverFromTheFullDistance) {
    block("Car", {0, 0.7f, -1.6f}, {4, 1.4f, 2});
    runFor(1.5f);
    const Vec3 eye = camera.position();
    EXPECT_GT(distance(eye, kHead), 3.2f) << "came in close";
    EXPECT_GT(eye.y, 1.4f + camera.clearance) << "in the car";
    expectInSight(camera, "over the car");

    GlobalConstant::isAim = true;
    runFor(0.3f);
    EXPECT_LT(deltaAngle(0, camera.object().eulerAngles().x), 5.f) << "looks down while he aims";
    GlobalConstant::isAim = false;
}

// Under a low ceiling there is no room to rise, and the camera must still keep out of both.
TEST_F(OrbitNearWall, PinnedUnderALowCeilingItKeepsOutOfItAndOfHisHead) {
    block("Wall", {0, 2, -0.85f}, {10, 4, 1});
    block("Ceiling", {0, 2.6f, 0}, {10, 0.5f, 10});
    runFor(1.5f);
    const Vec3 eye = camera.position();
    EXPECT_LT(eye.y, 2.35f - camera.clearance * 0.9f) << "in the ceiling";
    EXPECT_GT(eye.z, -0.35f) << "in the wall";
    EXPECT_GT(distance(eye, kHead), 0.3f) << "in his head";
}

// With a metre of room the camera comes in and up a little, and he stays in the picture of a 55 degree lens.
TEST_F(OrbitNearWall, WithSomeRoomBehindHimHeStaysInSight) {
    block("Wall", {0, 2, -1.8f}, {10, 4, 1});
    runFor(1.5f);
    const Vec3 eye = camera.position();
    EXPECT_GT(eye.z, -1.3f) << "in the wall";
    expectInSight(camera, "a metre from the wall");
}

// As a wall at his back brings the camera in, he thins out rather than fill the lower corner of the picture, from
// the distance at which the camera starts to come in over his shoulder down to the one at which he is gone.
TEST_F(OrbitNearWall, HeThinsOutAsAWallAtHisBackBringsTheCameraIn) {
    const MeshRenderer& figure = player.addChild("Model").add<MeshRenderer>();
    const struct {
        const char* name;
        float wallFace;  ///< Metres behind him.
        float least, most;
    } cases[] = {
        {"two and a half metres behind", -2.5f, 1, 1},
        {"a metre and a half behind", -1.3f, 0.2f, 0.8f},
        {"at his back", -0.35f, 0, 0},
    };
    for (const auto& c : cases) {
        Object& wall = block("Wall", {0, 2, c.wallFace - 0.5f}, {10, 4, 1});
        runFor(2);
        EXPECT_GE(figure.fade, c.least) << c.name;
        EXPECT_LE(figure.fade, c.most) << c.name;
        destroyNow(wall);
    }
}

// A friend standing where the camera would be pushes it in front of him, though he never shortens the view when
// he only passes behind it.
TEST_F(OrbitNearWall, TheCameraStandsInNoBodyOfItsMask) {
    camera.bodyMask = LayerMask::of({layers::kAlly});
    block("Friend", {0.35f, 1.5f, -3.9f}, {0.6f, 2, 0.6f}).setLayer(layers::kAlly);
    block("Passer", {0.35f, 1.5f, -5}, {0.6f, 2, 0.6f}).setLayer(layers::kAlly);
    runFor(4);
    EXPECT_GT(camera.position().z, -3.6f + camera.clearance * 0.9f) << "inside him";
    EXPECT_LT(camera.position().z, -3.2f) << "further in than he asks";
}

// Following one whose own hit boxes are in the mask, as a fighter watched after he killed the player: the gun slung
// on his back and his arm do not bring the camera in to his shoulder, nor take him out of the picture, though a
// friend just behind him pushes it only to his own front.
TEST_F(OrbitNearWall, HisOwnPartsNeitherBringTheCameraInNorLeaveThePicture) {
    camera.bodyMask = camera.givesWayMask = LayerMask::of({layers::kEnemy});
    Object& gun = block("SlungGun", {0.3f, 1.45f, -0.45f}, {0.12f, 0.5f, 0.2f});
    Object& arm = block("Arm", {0.42f, 1.2f, -0.1f}, {0.12f, 0.6f, 0.12f});
    for (Object* part : {&gun, &arm}) {
        part->setLayer(layers::kEnemy);
        part->setParent(&player);
    }
    const MeshRenderer& model = gun.addChild("Model").add<MeshRenderer>();
    runFor(4);
    EXPECT_LT(camera.position().z, -3.5f) << "brought in by his own gun";
    EXPECT_FALSE(model.outOfPicture);
    EXPECT_EQ(model.fade, 1);

    block("Friend", {0.35f, 1.5f, -3.9f}, {0.6f, 2, 0.6f}).setLayer(layers::kEnemy);
    runFor(4);
    EXPECT_GT(camera.position().z, -3.6f + camera.clearance * 0.9f) << "inside the one behind him";
    EXPECT_LT(camera.position().z, -3.2f) << "brought in to his own gun";
}

// With one standing where the camera would be, a fighter crowding him from right behind would bring the lens in to the
// near side of that one, into his head. The camera passes over a body so close, leaving it out of the picture until it
// moves away, and stops before the next; one at his back with room beyond him does not bring it in at all.
TEST_F(OrbitNearWall, OneRightBehindHimDoesNotBringTheLensIntoHisHead) {
    camera.bodyMask = LayerMask::of({layers::kEnemy});
    const MeshRenderer& him = player.addChild("Model").add<MeshRenderer>();
    const auto fighterAt = [](const char* name, Vec3 position) -> Object& {
        Object& body = block(name, position, {0.6f, 1.8f, 0.6f});
        body.setLayer(layers::kEnemy);
        return body;
    };
    Object& atHisBack = fighterAt("AtHisBack", {0.35f, 0.9f, -0.7f});
    const MeshRenderer& atHisBackModel = atHisBack.addChild("Model").add<MeshRenderer>();
    Object& whereTheCameraWouldBe = fighterAt("WhereTheCameraWouldBe", {0.35f, 0.9f, -3.9f});
    // As tight as the player's own camera, so that it settles at once.
    camera.smoothTime = 0.02f;
    camera.smoothRotate = 0.004f;
    runFor(2);
    EXPECT_LT(camera.position().z, -2.9f) << "brought in by the one at his back";
    EXPECT_GT(camera.position().z, -3.6f + camera.clearance * 0.9f) << "inside the one behind";
    EXPECT_EQ(him.fade, 1);
    EXPECT_TRUE(atHisBackModel.outOfPicture);
    expectInSight(camera, "with one at his back");

    destroyNow(whereTheCameraWouldBe);
    runFor(1);
    EXPECT_LT(camera.position().z, -3.5f) << "did not go back out";
    EXPECT_FALSE(atHisBackModel.outOfPicture);
    atHisBack.setPosition({6, 0.9f, 0});
    runFor(1);
    EXPECT_FALSE(atHisBackModel.outOfPicture);
}

// A friend who walks in between the lens and him is left out of the picture while he stands there, though the camera
// stays where it is; one at his side stays in it.
TEST_F(OrbitNearWall, AFriendInTheWayStepsOutOfThePicture) {
    camera.givesWayMask = LayerMask::of({layers::kAlly});
    const auto friendAt = [](const char* name, Vec3 position) -> MeshRenderer& {
        Object& body = block(name, position, {0.6f, 1.8f, 0.6f});
        body.setLayer(layers::kAlly);
        return body.addChild("Model").add<MeshRenderer>();
    };
    MeshRenderer& between = friendAt("Between", {0.3f, 0.9f, -2});
    const MeshRenderer& beside = friendAt("Beside", {1.2f, 0.9f, 0.2f});
    runFor(1);
    EXPECT_TRUE(between.outOfPicture);
    EXPECT_FALSE(beside.outOfPicture);
    EXPECT_GT(distance(camera.position(), kHead), 3.5f) << "he pushed the camera in";

    between.object().parent()->setPosition({3, 0.9f, -2});
    runFor(0.2f);
    EXPECT_TRUE(between.outOfPicture) << "flickers back at once";
    runFor(0.5f);
    EXPECT_FALSE(between.outOfPicture);
}

// Loot and crates have only a trigger, much wider than they are, so the camera goes through them: one on the way from
// the lens to him, or just before the lens, is left out of the picture by its drawn shape, and one beside him stays.
TEST_F(OrbitNearWall, APropWithNoBodyInTheWayStepsOutOfThePicture) {
    camera.propsMask = LayerMask::of({layers::kPickUp});
    const auto propAt = [](const char* name, Vec3 position) -> MeshRenderer& {
        Object& prop = Object::create(name);
        prop.setPosition(position);
        prop.setLayer(layers::kPickUp);
        prop.add<SphereCollider>(1.2f).setTrigger(true);
        Mesh cube;  // Its top and one side are enough to give it a box.
        addQuad(cube, Vec3(0, 0.4f, 0), kRight * 0.4f, kForward * 0.4f, kWhite);
        addQuad(cube, Vec3(0, 0, -0.4f), kRight * 0.4f, kUp * 0.4f, kWhite);
        return prop.addChild("Model").add<MeshRenderer>(makeMesh(cube));
    };
    runFor(1);
    MeshRenderer& between = propAt("Between", {0.3f, 1.2f, -1.8f});
    // Below the lens and a little behind it, where it would fill the foot of the picture.
    MeshRenderer& atTheLens = propAt("AtTheLens", camera.position() + Vec3(0, -1.2f, -0.2f));
    const MeshRenderer& beside = propAt("Beside", {1.8f, 0.4f, 0.8f});
    runFor(1);
    EXPECT_TRUE(between.outOfPicture);
    EXPECT_TRUE(atTheLens.outOfPicture);
    EXPECT_FALSE(beside.outOfPicture);

    // A crate switches its trigger off as it opens, and a pick-up as it is taken, and they go on moving in the way.
    Object& opening = *between.object().parent();
    opening.require<Collider>().setEnabled(false);
    between.object().setLocalPosition({0, 0.3f, 0});
    runFor(1);
    EXPECT_TRUE(between.outOfPicture) << "came back into the picture as it opened";
    // What it lays out goes with it, and comes back when the crate, gone, leaves it where it lies.
    Object& pool = Object::create("Pool");
    MeshRenderer& laid = opening.addChild("Laid").add<MeshRenderer>();
    runFor(0.1f);
    EXPECT_TRUE(laid.outOfPicture);
    laid.object().setParent(&pool);
    opening.hide();
    runFor(1);
    EXPECT_FALSE(laid.outOfPicture) << "left out of the picture for good";

    opening.show();
    opening.setPosition({4, 1.2f, -1.8f});
    runFor(1);
    EXPECT_FALSE(between.outOfPicture);
}

// Walking along a wall on his right, the way back from his right shoulder grazes it, and the camera would come into
// his head; it looks over his left shoulder instead, from the full distance, and goes back over the right once the
// wall has been behind him for a moment.
TEST_F(OrbitNearWall, AlongAWallOnHisRightItLooksOverHisLeftShoulder) {
    Object& wall = block("Wall", {0.95f, 2, 0}, {1, 4, 20});
    camera.object().setRotation(euler(0, -8, 0));  // Turned a little from the wall, so that the way back runs into it.
    const auto toHisRight = [&] { return dot(camera.position() - kHead, camera.object().right()); };
    runFor(1.5f);
    EXPECT_GT(distance(camera.position(), kHead), 3.2f) << "came in close";
    EXPECT_LT(toHisRight(), -0.2f) << "still over his right shoulder";
    expectInSight(camera, "along the wall");

    destroyNow(wall);
    runFor(0.5f);
    EXPECT_LT(toHisRight(), -0.2f) << "swung back at once";
    runFor(3.5f);  // The position's smoothing shares its pace with the point looked at, and drifts across slowly.
    EXPECT_GT(toHisRight(), 0.1f) << "not back over his right shoulder";
}

// Walking along a row of containers on his right, the camera goes back over his right shoulder once the right has
// been open for a moment, at a gap between two, and the next container comes up beside it at once: it turns round to
// his left shoulder rather than stay in his head until the hold on moving across is over.
TEST_F(OrbitNearWall, BackOverHisRightShoulderIntoAWallItTurnsRoundAtOnce) {
    // As tight as the player's own camera, which is at the new shoulder as soon as it has chosen it.
    camera.smoothTime = 0.02f;
    camera.smoothRotate = 0.004f;
    Object& wall = block("Wall", {0.95f, 2, 0}, {1, 4, 20});
    camera.object().setRotation(euler(0, -8, 0));
    runFor(1.5f);
    destroyNow(wall);
    runFor(1.6f);  // The right has been open for as long as it takes to go back to it.
    block("NextContainer", {0.95f, 2, 0}, {1, 4, 20});
    int inHisHead = 0;
    for (int frame = 0; frame < 90; ++frame, runFrames()) inHisHead += distance(camera.position(), kHead) < 1;
    EXPECT_LE(inHisHead, 6) << "frames with the lens within a metre of his head";
}

// In a crowded lane a car passing behind his left shoulder blocks that side as often as a wall blocks the right: the
// camera swung across at each, a few times a second, and passed through him on the way.
TEST_F(OrbitNearWall, BetweenAWallAndPassingTrafficItDoesNotHuntFromShoulderToShoulder) {
    block("Wall", {0.95f, 2, 0}, {1, 4, 20});
    Object& passing = block("Car", {-0.05f, 1.5f, -2.5f}, {0.5f, 3, 0.5f});
    passing.hide();
    camera.object().setRotation(euler(0, -8, 0));
    const auto toHisRight = [&] { return dot(camera.position() - kHead, camera.object().right()); };
    runFor(1.5f);
    ASSERT_LT(toHisRight(), -0.2f) << "the wall does not send it over his left shoulder";
    // Turns of its sideways drift, counted once it has moved a few centimetres the other way.
    int turns = 0;
    float heading = 0, turnedAt = toHisRight();
    for (int frame = 0; frame < 5 * 60; ++frame) {
        if (frame % 15 == 0) passing.setActive(!passing.isActive());
        runFrames();
        const float moved = toHisRight() - turnedAt;
        if (std::abs(moved) < 0.03f) continue;
        if (heading != 0 && (moved > 0) != (heading > 0)) ++turns;
        heading = moved;
        turnedAt = toHisRight();
    }
    EXPECT_LE(turns, 2);
}

TEST_F(OrbitNearWall, InTheOpenItNeitherRisesNorTiltsAndStaysOutOfHisWay) {
    runFor(4);
    EXPECT_GT(distance(camera.position(), kHead + Vec3(0.35f, 0, 0)), 3.7f);
    EXPECT_NEAR(camera.object().eulerAngles().x, 0, 0.5f);
}

/// How far inside the crown a point is: below 1 is among the leaves.
float depthIn(const Crown& crown, Vec3 point) {
    return length((point - crown.center) / Vec3(crown.across, crown.tall, crown.across));
}

// A tree's leaves stop no shot and have no collider, but the camera comes in toward him rather than stand in them.
TEST_F(OrbitNearWall, TheCameraComesOutOfATreesCrown) {
    const Crown crown{{0.35f, 2.2f, -4.6f}, 1.6f, 1.2f};
    place("Tree", {}).add<Canopies>(std::vector{crown});
    runFor(2);
    EXPECT_GE(depthIn(crown, camera.position()), 0.99f) << "among the leaves";
    EXPECT_GT(distance(camera.position(), kHead), 2.5f) << "nearer than the crown asks";
}

using CanopiesTest = EngineTest;

TEST_F(CanopiesTest, KeepOutLeavesTheCrownOnTheWayToTheViewedPoint) {
    const Crown low{{0, 0, 0}, 2, 1}, high{{0, 0, 3}, 2, 2.5f};
    Object::create("Trees").add<Canopies>(std::vector{low, high});
    const struct {
        const char* name;
        Vec3 from, eye, expected;
    } cases[] = {
        {"outside", {0, 0, -5}, {0, 1.5f, 0}, {0, 1.5f, 0}},
        {"inside, seen from outside", {0, 0, -5}, {0, 0, -1}, {0, 0, -2}},
        {"inside, seen from above", {0, 4, 0}, {0, 0.5f, 0}, {0, 1, 0}},
        {"both inside", {0, 0, 0.5f}, {0, 0, -1}, {0, 0, -1}},
        {"out of one into the other", {0, 0, -5}, {0, 0, 4}, {0, 0, -2}},
    };
    for (const auto& c : cases) {
        const Vec3 kept = Canopies::keepOut(c.from, c.eye);
        EXPECT_NEAR(distance(kept, c.expected), 0, 1e-3f) << c.name;
    }
}

}  // namespace
}  // namespace umber
