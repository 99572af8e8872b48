/*
 * Plays the animation clips on a whole person, or on a dog and a horse, and measures where the
 * bones and the root end up. The fixture builds one person with an animator and a socket in each
 * hand; a test gives the animator a controller, lets frames run and compares positions, angles or
 * speeds with a tolerance. Since time passes only through runFrames and runFor, parameters set
 * between two such calls take effect together. The later tests add inverse kinematics, head
 * tracking, a second avatar and a ragdoll to the same person.
 */
#include "content/clips/animal_clips.h"
#include "content/clips/fight_clips.h"
#include "content/clips/gun_clips.h"
#include "content/clips/locomotion.h"
#include "content/clips/movement_clips.h"
#include "content/models/people/cast.h"
#include "engine/animation/animator.h"
#include "engine/animation/head_look_at.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace umber::content {
namespace {

// Lets a test supply the body of an IK pass as a lambda. `pass` must be set before a frame runs,
// since calling an empty std::function throws.
struct IkUser : Component {
    std::function<void()> pass;

    void onAnimatorIk() override { pass(); }
};

class PeopleInMotion : public EngineTest {
protected:
    /// The median speed of a node over the frames in which it is no higher than `height`.
    float speedWhileDown(const Object& node, float height) {
        // A frame counts only if the node is low both before and after it, which leaves out most
        // of the lifting and landing. The median then ignores the few fast frames that remain. A
        // node that never comes down gives infinity, so a test for a low speed fails instead of
        // passing on no samples.
        std::vector<float> speeds;
        for (int frame = 0; frame < 180; ++frame) {
            const Vec3 before = node.position();
            runFrames();
            if (std::max(before.y, node.position().y) <= height)
                speeds.push_back(length(flattened(node.position() - before)) / kFrame);
        }
        std::ranges::sort(speeds);
        return speeds.empty() ? kInfinity : speeds[speeds.size() / 2];
    }

    // An average taken from the distance between start and end, so a change of direction within
    // the time shortens it.
    Vec3 velocityOver(float seconds) {
        const Vec3 before = root.position();
        runFor(seconds);
        return (root.position() - before) / seconds;
    }

    void playLocomotion() {
        AnimatorGraph graph;
        addLocomotion(graph, Footwork::Strafing);
        animator.setController(graph.build());
        // The tests measure the travel of the root itself, so the clips have to move it.
        animator.applyRootMotion = true;
    }

    // The order of these members matters: the person is built on the root, and the sockets on the
    // person.
    Object& root = Object::create("Person");
    Person person = addPerson(root, cast::hero(0));
    Animator& animator = root.add<Animator>();
    Object& rightGrip = addHandSocket(person, kRightSide, "Right");
    Object& leftGrip = addHandSocket(person, kLeftSide, "Left");
};

TEST_F(PeopleInMotion, PlantedFeetDoNotSlide) {
    using namespace clips;
    // With the root moving forward, a planted foot has to move back under the body at the same
    // speed to stand still in the world.
    animator.applyRootMotion = true;
    for (const Clip& clip :
         {walk(), run(), run(90), run(-135), run(180), sprint(), crouchWalk(), zombieWalk(), zombieChase()}) {
        animator.setController(controllerPlaying(clip));
        EXPECT_LT(speedWhileDown(person.limb(kLeftSide, bone::kToes), 0.024f), 0.1f) << clip->name;
    }
    // For animals the limits scale: the foot counts as down within 0.01 of its joint's modelled
    // height, and may slide at a twentieth of the pace's own speed.
    for (const Animal kind : {Animal::Dog, Animal::Horse}) {
        Object& beast = addAnimal(root, kind);
        const int foot = quadruped::legBone(quadruped::kLeftFore, 2);
        for (const Pace pace : {Pace::Walk, Pace::Run}) {
            animator.setController(controllerPlaying(animal(kind, pace)));
            EXPECT_LT(speedWhileDown(*beast.findDescendant(quadruped::boneName(foot)),
                                     quadruped::joint(kind, foot).y + 0.01f),
                      0.05f * animalSpeed(kind, pace));
        }
        // Removed at once, so that the dog is gone before the horse is added to the same root.
        destroyNow(beast);
    }
}

TEST_F(PeopleInMotion, LocomotionGoesWhereTheStickPoints) {
    playLocomotion();
    // Starts at -165 because -180 is the same direction as 180. There is no pause after a new
    // heading, so the tolerances also take in the turn from the last one.
    for (float heading = -165; heading <= 180; heading += 15) {
        animator.setFloat("Pace", 1);
        animator.setFloat("Heading", heading);
        const Vec3 velocity = velocityOver(0.5f);
        // deltaAngle handles the wrap: a yaw of -178 is 2 degrees from a heading of 180, not 358.
        EXPECT_NEAR(deltaAngle(heading, yawOf(velocity)), 0, 9) << heading;
        EXPECT_NEAR(length(velocity), clips::kRunSpeed, 0.7f) << heading;
    }
    animator.setFloat("Forward", 1);
    animator.setFloat("Turn", 0);
    animator.setBool("isRunFast", true);
    runFor(0.5f);
    EXPECT_NEAR(velocityOver(1).z, clips::kSprintSpeed, 0.01f);
}

TEST_F(PeopleInMotion, EveryFlightEndsBackOnTheFeet) {
    playLocomotion();
    // Pairs of jump height and seconds in the air. Only the height of 20 is over 3 and must reach
    // the falling state; the first pair lands again after a twentieth of a second.
    for (const auto& [height, seconds] : {std::pair{0.4f, 0.05f}, {1.f, 1.f}, {20.f, 3.f}}) {
        animator.setBool("OnGround", false);
        animator.setFloat("Jump", height);
        runFor(seconds);
        EXPECT_EQ(animator.state().is(locomotion::kFalling), height > 3);
        animator.setBool("OnGround", true);
        runFor(0.7f);
        EXPECT_TRUE(animator.state().is(locomotion::kGrounded)) << height;
    }
}

TEST_F(PeopleInMotion, GunsStayOnTargetAndInBothHandsAboveRunningHips) {
    for (const Hold hold : kHolds) {
        for (const float pitch : {-40.f, 0.f, 40.f}) {
            AnimatorGraph graph;
            // The legs run sideways on their own layer, so the aim has to hold while the hips
            // under it move.
            graph.addLayer("Legs").add("Strafe", clips::run(90));
            addUpperBodyLayer(graph, "Gun").add("Aim", clips::aim(hold, pitch));
            animator.setController(graph.build());
            runFor(0.3f);
            EXPECT_LT(angleBetween(rightGrip.forward(), euler(pitch, 0, 0) * kForward), 1)
                << int(hold) << " at " << pitch;
            // The left hand's place is known relative to the gun, so it is carried into the world
            // through the right hand that holds it.
            const Vec3 support = rightGrip.toWorldPoint(leftGripOf(usualWeapon(hold)).position);
            EXPECT_LT(distance(leftGrip.position(), support), 0.02f) << int(hold) << " at " << pitch;
        }
    }
}

TEST_F(PeopleInMotion, ComponentsShareOneIkPassWhileTheyAreEnabled) {
    animator.setController(controllerPlaying(clips::idle()));
    // Moved and turned away from the origin, so that mixing up local and world space would show.
    root.setPose({3, 0, 1}, euler(0, 90, 0));
    const Object& handle = root.addChild("Handle", {-0.1f, 1.3f, 0.45f}, euler(10, 20, 30));
    const Object& peg = root.addChild("Peg", {0.2f, 0.4f, 0.3f});
    auto& hands = root.add<IkUser>();
    hands.pass = [&] { animator.reach(IkGoal::LeftHand, &handle); };
    root.add<IkUser>().pass = [&] {
        animator.reach(IkGoal::RightFoot, &peg);
        // The right hand gets a weight but no goal, and must stay where it was.
        animator.setIkWeight(IkGoal::RightHand, 1);
    };
    const Vec3 hanging = rightGrip.position();
    runFrames();
    EXPECT_LT(distance(leftGrip.position(), handle.position()), 0.002f);
    EXPECT_LT(angleBetween(leftGrip.rotation(), handle.rotation()), 0.5f);
    EXPECT_LT(distance(person.limb(kRightSide, bone::kFoot).toWorldPoint(kSole), peg.position()), 0.002f);
    // Measured in the root's space, because the root is turned by 90 degrees and forward is not
    // the world's z.
    EXPECT_GT(root.toLocalPoint(person.limb(kRightSide, bone::kShin).position()).z, 0.3f) << "the knee bends forward";
    EXPECT_LT(distance(rightGrip.position(), hanging), 0.05f) << "a weight without a goal does nothing";

    hands.setEnabled(false);
    runFrames();
    // The handle hangs at 1.3, so a hand below 1 has let go of it.
    EXPECT_LT(leftGrip.position().y, 1);
}

TEST_F(PeopleInMotion, TheHeadFollowsATargetButNotBehindTheBack) {
    animator.setController(controllerPlaying(clips::idle()));
    auto& look = root.add<HeadLookAt>();
    look.weight = 1;
    look.target = Object::create("Target");
    // Bearing of the target and expected yaw of the head: 40 is followed fully, -95 stops at -65,
    // and at 170 the head looks straight ahead again.
    for (const auto& [bearing, expected] : {std::pair{40.f, 40.f}, {-95.f, -65.f}, {170.f, 0.f}}) {
        look.target->setPosition(euler(0, bearing, 0) * Vec3(0, 1.6f, 10));
        runFor(2);
        EXPECT_NEAR(yawOf(person[bone::kHead].forward()), expected, 5);
    }
}

// Both figures hang from one root, so the avatar alone decides which of them crouches and which
// stays upright.
TEST_F(PeopleInMotion, SwappingTheAvatarMovesTheOtherFigure) {
    const Person other = addPerson(root, cast::hero(1));
    animator.setController(controllerPlaying(clips::crouch()));
    animator.setAvatar(other.avatar);
    runFrames();
    EXPECT_LT(other[bone::kHips].position().y, 0.6f);
    EXPECT_GT(person[bone::kHips].position().y, 0.9f);
}

TEST_F(PeopleInMotion, ARagdollFallsInOnePieceAndTheAnimatorPutsItBack) {
    Object::create("Ground").add<BoxCollider>(Vec3(20, 1, 20), -kUp * 0.5f);
    root.hide();
    addRagdoll(person, 0);
    root.show();
    animator.setController(controllerPlaying(clips::run()));
    // Either the animator or the physics moves the bones, so the three switches go over together.
    const auto setLimp = [&](bool limp) {
        animator.setEnabled(!limp);
        for (const auto& body : root.getAllInChildren<RigidBody>()) body->setKinematic(!limp);
        for (const auto& collider : root.getAllInChildren<Collider>()) collider->setEnabled(limp);
    };
    runFor(0.3f);
    setLimp(true);
    runFor(4);
    // Being near the ground shows that the body fell; being near its modelled offset shows that no
    // joint came apart.
    for (int i = 1; i < bone::kCount; ++i) {
        EXPECT_THAT(person.bones[i]->position().y, testing::AllOf(testing::Gt(-0.12f), testing::Lt(0.6f)))
            << bone::name(i);
        EXPECT_LT(distance(person.bones[i]->localPosition(), bone::offset(i)), 0.12f) << bone::name(i);
    }
    setLimp(false);
    runFor(0.1f);
    EXPECT_GT(person[bone::kHead].position().y, 1.4f);
    // Compared exactly: the animator has to write the bone's position back as well as its
    // rotation, or the drift from the fall would remain.
    EXPECT_EQ(person.limb(kLeftSide, bone::kShin).localPosition(), bone::offset(bone::kShin));
}

}  // namespace
}  // namespace umber::content
