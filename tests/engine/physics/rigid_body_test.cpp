/*
 * Builds small scenes of crates, limbs and ropes, runs the physics for a set time and compares
 * poses and speeds with expected figures. The scenes cover resting and waking, the units of
 * forces, settings changed in flight, poses passing between an object and the solver, and joints.
 * The solver advances in steps of 0.02 s while a frame lasts 1/60 s, so a moving body may be read
 * up to about one step late. Cases that share a world are set apart in space or destroyed before
 * the next one begins.
 */
#include "engine/physics/joint.h"
#include "support/physics_test.h"

namespace umber {
namespace {

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, EveryShapeComesToRestOnEveryGround) {
    place("Mesh", {100, -0.5f, 0}).add<MeshCollider>(boxMesh({40, 1, 40}));
    block("Box", {200, -0.5f, 0}, {40, 1, 40});
    terrain([](float, float) { return 0.f; });
    const std::function<void(Object&)> shapes[] = {
        [](Object& o) { o.add<BoxCollider>(); },
        [](Object& o) { o.add<SphereCollider>(); },
        [](Object& o) { o.add<CapsuleCollider>().setAxis(kRight); },
        [](Object& o) { o.add<MeshCollider>(boxMesh(Vec3(1))); },
    };
    std::vector<RigidBody*> bodies;
    // x picks the ground: terrain near the origin, the mesh around 100, the box around 200. z runs
    // -6.9, -1.8, 3.3, 8.4, so the shapes land 5.1 m apart and well inside the 40 m slabs.
    for (const float x : {0.3f, 100.f, 200.f}) {
        for (float z = -12; const auto& addShape : shapes) {
            Object& object = place("Thing", {x, 40, z += 5.1f});
            addShape(object);
            bodies.push_back(&object.add<RigidBody>(20));
            // Damps rolling, since a sphere on flat ground could otherwise roll on for longer than
            // the run.
            bodies.back()->angularDrag = 2;
        }
    }
    runFor(10);
    for (const RigidBody* body : bodies) {
        EXPECT_NEAR(body->position().y, 0.5f, 0.025f) << body->position().x << ", " << body->position().z;
        EXPECT_TRUE(body->isSleeping()) << body->position().x << ", " << body->position().z;
    }
}

TEST_F(RigidBodyTest, ASleepingStackWakesWhenItsSupportGoes) {
    // Each entry takes the support away by another route and leaves the crates alone, so the
    // change to the table has to wake them. Lowered by 3, the table still catches the stack, with
    // the top crate at -1.5.
    const std::function<void(Object&)> removals[] = {
        [](Object& table) { table.hide(); },
        [](Object& table) {
            table.moveBy({30, 0, 0});
        },
        [](Object& table) {
            table.moveBy({0, -3, 0});
        },
        [](Object& table) { table.get<Collider>()->setTrigger(true); },
    };
    for (float z = 0; const auto& remove : removals) {
        Object& table = block("Table", {0, -0.5f, z += 10}, {4, 1, 4});
        crate({0, 0.5f, z});
        RigidBody& top = crate({0, 1.5f, z});
        runFor(2);
        EXPECT_TRUE(top.isSleeping());
        EXPECT_THAT(top.position(), isNear({0, 1.5f, z}, 0.02f));
        remove(table);
        runFor(1);
        EXPECT_LT(top.position().y, 0) << z;
    }
}

TEST_F(RigidBodyTest, ForcesOfEachModeGiveTheirSpeed) {
    physics::setGravity({});
    // The speeds follow from 100 on a mass of 4. A force acts for one step of 0.02 s: 100 / 4 *
    // 0.02 = 0.5. An acceleration leaves out the mass: 100 * 0.02 = 2. An impulse leaves out the
    // time: 100 / 4 = 25. A velocity change leaves out both.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                                 {ForceMode::Acceleration, 2},
                                                 {ForceMode::Impulse, 25},
                                                 {ForceMode::VelocityChange, 100}};
    for (float z = 0; const auto& [mode, speed] : cases) {
        RigidBody& body = crate({0, 0, z += 5});
        body.setMass(4);
        body.addForce({100, 0, 0}, mode);
        runFrames(5);
        EXPECT_THAT(body.velocity(), isNear({speed, 0, 0}));
    }
    RigidBody &spun = crate({0, 9, 0}), &near = crate({2.5f, 20, 0}), &far = crate({12, 20, 0});
    spun.addTorque({0, 1, 0}, ForceMode::VelocityChange);
    for (RigidBody* body : {&near, &far}) body->addExplosionForce(10, {0, 20, 0}, 10, 2.5f, ForceMode::Impulse);
    // The lift of 2.5 lowers the source by that much, so a crate 2.5 m to the side is pushed up at
    // 45 degrees. The push fades with the distance to the near face, 2.5 - 0.5 = 2 m of 10: 10 *
    // (1 - 2 / 10) = 8. The far crate's face is 11.5 m away, out of reach.
    EXPECT_THAT(near.velocity(), isNear(normalized(Vec3(1, 1, 0)) * 8.f));
    EXPECT_THAT(far.velocity(), isNear({}));
    runFor(0.5f);
    EXPECT_NEAR(spun.object().eulerAngles().y, degrees(0.5f), 1.5f) << "a positive spin turns right";
}

TEST_F(RigidBodyTest, SettingsChangeInFlight) {
    RigidBody& body = crate({});
    runFor(1);
    EXPECT_NEAR(body.velocity().y, -9.81f, 0.25f);
    body.setKinematic(true);
    const Vec3 held = body.position();
    runFor(0.5f);
    EXPECT_THAT(body.position(), isNear(held)) << "kinematic, it is no longer moved by the solver";
    body.setKinematic(false);
    EXPECT_THAT(body.velocity(), isNear({}));
    runFor(0.5f);
    EXPECT_LT(body.position().y, held.y - 1) << "and then it is again";
    body.setVelocity({});

    body.setUseGravity(false);
    body.drag = 1;
    body.setFrozenPosition({.z = true});
    // Turned so that its own z axis lies along world x. The spin given below about world x is then
    // a roll about the frozen axis; a freeze in world axes would let it through and tilt the
    // crate.
    body.object().setRotation(euler(0, 90, 0));
    body.setFrozenRotation({.z = true});
    body.setVelocity({10, 0, 10});
    body.setAngularVelocity({3, 0, 0});
    runFor(1);
    EXPECT_THAT(body.velocity(), isNear({10 / std::exp(1.f), 0, 0}, 0.1f));
    EXPECT_THAT(body.object().up(), isNear(kUp)) << "its own forward axis is the frozen one";

    const Vec3 before = body.position();
    body.setVelocity({});
    body.setCenterOfMass({0, 0, 2});
    runFrames(3);
    EXPECT_THAT(body.position(), isNear(before));
    body.setAngularVelocity({0, 3, 0});
    runFor(1);
    // The object is still yawed by 90 degrees, so the local point 2 m ahead lies 2 m along world
    // x. The body turns about its centre of mass, so that point stays put while the object's
    // origin circles it.
    EXPECT_THAT(body.object().toWorldPoint({0, 0, 2}), isNear(before + Vec3(2, 0, 0)));
}

TEST_F(RigidBodyTest, AKinematicPassengerFollowsExactlyAndDoesNotPushItsCarrier) {
    physics::setGravity({});
    RigidBody& car = crate({}, 3);
    car.interpolate = true;
    Object& passenger = car.object().addChild("Passenger", {0.5f, 0, 0});
    passenger.add<CapsuleCollider>();
    passenger.add<RigidBody>().setKinematic(true);
    car.setVelocity({0, 0, 10});
    runFor(1);
    EXPECT_THAT(car.velocity(), isNear({0, 0, 10}));
    EXPECT_EQ(passenger.localPosition(), Vec3(0.5f, 0, 0));
    EXPECT_EQ(passenger.get<Collider>()->body(), passenger.get<RigidBody>());
    EXPECT_THAT(passenger.get<RigidBody>()->velocity(), isNear({0, 0, 10}, 0.01f));

    car.object().setPosition({100, 0, 0});
    runFrames(6);
    // Six frames at 10 m/s make 1 m, less up to one step of 0.2 m by which the interpolated pose
    // lags.
    EXPECT_THAT(car.position(), isNear({100, 0, 0.9f}, 0.21f)) << "a written position reaches the solver";
}

// A body reads its object again only once it has heard that the object moved, so every way of moving one must
// reach it: a write to the object, a write to an ancestor, and a move made while the body was out of the world.
TEST_F(RigidBodyTest, EveryMoveOfASleepingBodysObjectReachesIt) {
    floor();
    Object& shelf = place("Shelf", {});
    RigidBody& box = crate({0, 0.5f, 0});
    box.object().setParent(&shelf);
    runFor(2);
    ASSERT_TRUE(box.isSleeping());

    // Each time it is set going, so that the solver's pose is shown: one it had not heard of would be lost.
    const auto nudge = [&] {
        // Setting a velocity wakes the body, and 1 cm/s is too slow to carry it past the
        // tolerance.
        box.setVelocity({0, 0.01f, 0});
        runFrames(3);
    };
    shelf.moveBy({0.5f, 0, 0});
    nudge();
    EXPECT_THAT(box.position(), isNear({0.5f, 0.5f, 0}, 0.01f)) << "moved with its parent";

    runFor(2);
    box.object().moveBy({0, 0, 0.5f});
    nudge();
    EXPECT_THAT(box.position(), isNear({0.5f, 0.5f, 0.5f}, 0.01f)) << "moved itself";

    box.setEnabled(false);
    box.object().setPosition({3, 0.5f, 3});
    runFrames(2);
    box.setEnabled(true);
    nudge();
    EXPECT_THAT(box.position(), isNear({3, 0.5f, 3}, 0.01f)) << "moved while out of the world";
    runFor(2);
    shelf.moveBy({0, 0, -0.5f});
    nudge();
    EXPECT_THAT(box.position(), isNear({3, 0.5f, 2.5f}, 0.01f)) << "heard again once back";
}

TEST_F(RigidBodyTest, AKinematicBodyPushesOthersAndCanBeGivenOneLater) {
    floor();
    Object& prop = block("Prop", {0, 0.5f, 2}, Vec3(1));
    RigidBody& plough = crate({0, 0.6f, 0});
    plough.setKinematic(true);
    runFrames(3);
    prop.add<RigidBody>();
    // 120 frames at 2 m/s carry the plough 4 m. It first closes a gap of 1 m and then pushes for
    // the other 3, which takes the prop from 2 to 5.
    for (int frame = 0; frame < 120; ++frame, runFrames()) plough.object().moveBy({0, 0, 2 * kFrame});
    EXPECT_NEAR(prop.position().z, 5, 0.2f);
}

TEST_F(RigidBodyTest, ARagdollJointKeepsItsAnchorAndItsLimits) {
    struct Case {
        Vec3 gravity, rest;
    };
    // A shin that hangs from a knee, and bends only backwards.
    const Case cases[] = {{{0, 0, -10}, axisAngle(kRight, 70) * -kUp},
                          {{0, 0, 10}, axisAngle(kRight, -10) * -kUp},
                          {{10, 0, 0}, axisAngle(kForward, 20) * -kUp}};
    for (const Case& c : cases) {
        // Gravity is level here and would swing the shin out to 90 degrees, so a limit has to stop
        // it in each case: 70 backwards, 10 forwards, 20 sideways.
        physics::setGravity(c.gravity * 3.f);
        Object& thigh = build("Thigh", [](Object& root) {
            root.add<CapsuleCollider>(0.08f, 0.5f, Vec3(0, 0.2f, 0));
            root.add<RigidBody>(8).setKinematic(true);
            Object& shin = root.addChild("Shin");
            shin.add<CapsuleCollider>(0.06f, 0.5f, Vec3(0, -0.25f, 0));
            shin.add<RigidBody>(4);
            auto& knee = shin.add<RagdollJoint>();
            knee.connectedBody = root.get<RigidBody>();
            knee.minBend = -10, knee.maxBend = 70, knee.swing = 20;
        });
        runFor(3);
        EXPECT_THAT(thigh.child(0).position(), isNear({}, 0.01f));
        EXPECT_THAT(-thigh.child(0).up(), isNear(c.rest, 0.08f));
        destroyNow(thigh);
    }
}

TEST_F(RigidBodyTest, AChainOfNestedLimbsFallsInOnePieceAndLiesStill) {
    terrain([](float x, float) { return x * 0.1f; });
    std::vector<Object*> links;
    build("Chain", [&](Object& root) {
        root.setPose({0, 4, 0}, euler(20, 0, 10));
        for (Object* above = &root; links.size() < 6; above = links.back()) {
            Object& link = *links.emplace_back(&above->addChild("Link", {0, -0.4f, 0}));
            link.add<BoxCollider>(Vec3(0.15f, 0.36f, 0.15f), Vec3(0, -0.2f, 0));
            link.add<RigidBody>(links.size() == 1 ? 20 : 4).interpolate = true;
            // The root has no body, so the first link stays unjointed and the whole chain is free
            // to fall.
            if (above != &root) link.add<RagdollJoint>().connectedBody = above->get<RigidBody>();
        }
    });
    runFrames();
    for (Object* link : links) link->get<RigidBody>()->addForce({0, 0, 8}, ForceMode::VelocityChange);
    runFor(6);
    for (Object* link : links) {
        EXPECT_TRUE(link->get<RigidBody>()->isSleeping());
        EXPECT_NEAR(link->position().y - link->position().x * 0.1f, 0.15f, 0.15f);
        if (link != links.front()) {
            EXPECT_THAT(link->localPosition(), isNear({0, -0.4f, 0}, 0.02f));
        }
    }
}

TEST_F(RigidBodyTest, AVeryStiffRopeHoldsItsLoadAndWinchesIt) {
    RigidBody& load = crate({0, -1, 0});
    load.setMass(100);
    auto& rope = load.object().add<SpringJoint>();
    // The damper is the hard part. On 100 kg it would take off 86000 * 0.02 / 100 = 17 times the
    // speed in one step of 0.02 s, so applied explicitly it would overshoot further each step.
    rope.spring = 107000, rope.damper = 86000, rope.maxDistance = 5;
    runFor(3);
    // The load stretches the rope by 100 * 9.81 / 107000 = 0.009 m past its 5 m.
    EXPECT_NEAR(load.position().y, -5.01f, 0.03f);
    rope.maxDistance = 2;
    // Spring against damper closes the 3 m with a time constant of 86000 / 107000 = 0.8 s, so
    // about 6 mm are left after 5 s.
    runFor(5);
    EXPECT_NEAR(load.position().y, -2.01f, 0.03f);
    destroyNow(load.object());

    // A rope from a fixed hook to a fixed crate takes hold once there is a load: the crate itself let go, or another
    // crate, already falling, that the rope is tied to instead.
    for (const bool retie : {false, true}) {
        RigidBody& hook = crate({0, 0, 0}, 0.2f);
        hook.setKinematic(true);
        RigidBody& ring = crate({0, -1, 0});
        ring.setKinematic(true);
        RigidBody& falling = crate({3, -1, 0});
        for (RigidBody* held : {&ring, &falling}) held->setMass(100);
        auto& tie = hook.object().add<SpringJoint>();
        tie.connectedBody = &ring;
        tie.spring = 107000, tie.damper = 86000, tie.maxDistance = 2;
        runFor(0.5f);
        EXPECT_THAT(ring.position(), isNear({0, -1, 0}, 1e-4f));
        if (retie)
            tie.connectedBody = &falling;
        else
            ring.setKinematic(false);
        runFor(5);
        const RigidBody& held = retie ? falling : ring;
        // The crate that was tied to it while falling past still swings.
        EXPECT_NEAR(length(held.position()), 2.01f, 0.05f) << (retie ? "tied to a falling crate" : "let go");
        // The length alone would accept a crate far out to the side; this keeps it within about 19
        // degrees of straight down.
        EXPECT_LT(held.position().y, -1.9f);
        for (RigidBody* body : {&hook, &ring, &falling}) destroyNow(body->object());
    }
}

}  // namespace
}  // namespace umber
