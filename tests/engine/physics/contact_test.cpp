/*
 * Checks which contact messages reach which objects when colliders touch, rest, part or are
 * switched off. Most tests place a trigger gate and a visitor, move one with setPosition, run
 * frames and compare the names that each ContactLog recorded. Contacts are worked out in fixed
 * steps, 50 to the second, so the counts of stays follow from the time run. Logs are cleared
 * between cases where the objects are kept, or the earlier events would be counted again.
 */
#include "engine/physics/trigger_events.h"
#include "support/physics_test.h"

namespace umber {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactTest : public PhysicsTest {
protected:
    // The gate is a cube of 2 m, so its faces lie 1 m from the centre.
    static ContactLog& gate(Vec3 center = {}) {
        Object& object = block("Gate", center, Vec3(2));
        object.get<Collider>()->setTrigger(true);
        return object.add<ContactLog>();
    }
    // The body is kinematic, so a visitor stays where a test puts it instead of falling.
    static ContactLog& visitor(Vec3 position) {
        Object& object = place("Visitor", position);
        object.add<CapsuleCollider>(0.3f, 1.8f);
        object.add<RigidBody>().setKinematic(true);
        return object.add<ContactLog>();
    }
};

TEST_F(ContactTest, TriggersTellBothSidesHoweverTheVisitorIsMoved) {
    // Each entry changes the visitor before the first frame, and all of them expect the same
    // events. Even a disabled listener hears its entry and exit. The dynamic case turns gravity
    // off before it lets the body go, so that it does not drop out of the gate.
    const std::pair<const char*, std::function<void(Object&)>> cases[] = {
        {"kinematic", [](Object&) {}},
        {"dynamic",
         [](Object& o) { o.get<RigidBody>()->setUseGravity(false), o.get<RigidBody>()->setKinematic(false); }},
        {"no body", [](Object& o) { destroyNow(*o.get<RigidBody>()); }},
        {"itself a trigger", [](Object& o) { o.get<Collider>()->setTrigger(true); }},
        {"disabled listener", [](Object& o) { o.get<ContactLog>()->setEnabled(false); }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        // The gate's corner is at (1, 1) and the capsule's axis at (1.25, 1.25), 0.35 m away and
        // more than the radius of 0.3. Their bounding boxes do overlap, since the capsule's begins
        // at 0.95.
        ContactLog &outer = gate(), &inner = visitor({1.25f, 0, 1.25f});
        prepare(inner.object());
        runFrames(3);
        EXPECT_THAT(outer.events, IsEmpty()) << "only their boxes overlap";
        inner.object().setPosition({1.25f, 0, 0});
        runFor(2);
        // Two seconds are 100 steps, and the first of them is the entry.
        EXPECT_NEAR(inner.stays, 99, 2) << "also at rest";
        inner.object().setPosition({50, 0, 0});
        runFrames(3);
        EXPECT_THAT(outer.events, ElementsAre("enter Visitor", "exit Visitor"));
        EXPECT_THAT(inner.events, ElementsAre("enter Gate", "exit Gate"));
        // Both go before the next case, or its gate would meet the old visitor as well.
        destroyNow(outer.object());
        destroyNow(inner.object());
    }
}

// Boxes and capsules at slants, each clearly apart or clearly overlapping, and some within a few centimetres of the
// edge. The gate is a cube of 2 m on one edge, the top of which runs along Z at a height of 1.41 m.
TEST_F(ContactTest, TurnedTriggersMeetWhatTheyOverlapAndNothingElse) {
    struct Case {
        const char* name;
        bool capsule;
        Quat rotation;
        Vec3 position;
        bool meets;
    };
    const Quat onEdgeAlongX = euler(45, 0, 0);
    // On its edge, the box of 1 m reaches 0.71 m down and the gate 1.41 m up, so their edges touch
    // at a height of 2.12 m. For the capsules, measured along the gate's slanted face normal, the
    // reach is 0.2 + 0.4 * 0.61 = 0.445 m. At (0.95, 0.95) the centre is 0.34 m from the face and
    // meets it, at (1.05, 1.05) it is 0.485 m away and does not.
    const Case cases[] = {
        {"apart along their crossed edges alone", false, onEdgeAlongX, {0, 2.3f, 0}, false},
        {"their crossed edges apart by the rounding of the boxes", false, onEdgeAlongX, {0, 2.11f, 0}, false},
        {"their crossed edges deep in each other", false, onEdgeAlongX, {0, 2, 0}, true},
        {"one inside the other", false, euler(10, 20, 30), {0.1f, 0, 0}, true},
        {"beside a face", false, {}, {1.25f, 1.25f, 0}, false},
        {"a capsule through it", true, euler(0, 0, 90), {0, 0, 0.3f}, true},
        {"a capsule against a face", true, euler(30, 0, 0), {0.95f, 0.95f, 0}, true},
        {"a capsule off a face", true, euler(30, 0, 0), {1.05f, 1.05f, 0}, false},
    };
    ContactLog& outer = gate();
    outer.object().setRotation(euler(0, 0, 45));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The visitor starts 50 m off along Z and the log is cleared there, so an entry can only
        // come from the move into place.
        Object& object = place("Visitor", test.position + Vec3(0, 0, 50), test.rotation);
        if (test.capsule)
            object.add<CapsuleCollider>(0.2f, 1.2f);
        else
            object.add<BoxCollider>(Vec3(1));
        object.add<RigidBody>().setKinematic(true);
        runFrames(2);
        outer.events.clear();
        object.setPosition(test.position);
        runFrames(3);
        EXPECT_EQ(outer.events, test.meets ? std::vector<std::string>{"enter Visitor"} : std::vector<std::string>{});
        destroyNow(object);
        runFrames(2);
    }
}

// Stays that nobody listens to are not sent, but a listener added later hears them from its first step, on either
// side, on the collider's own object or on its body's.
TEST_F(ContactTest, StaysThatNobodyHearsAreSparedUntilSomebodyListens) {
    Object& gate = block("Gate", {}, Vec3(2));
    gate.get<Collider>()->setTrigger(true);
    Object& visitor = place("Visitor", {0.5f, 0, 0});
    visitor.add<RigidBody>().setKinematic(true);
    Object& hand = visitor.addChild("Hand");
    hand.add<SphereCollider>(0.2f);
    RigidBody& crate = this->crate({10, 0.5f, 0});
    block("Floor", {10, -0.5f, 0}, {4, 1, 4});
    // The name on the left already hides the helper of the same name, hence this->.
    runFor(2);
    // The crate has to be asleep first, to show that a listener added later hears stays from a
    // resting body too.
    ASSERT_TRUE(crate.isSleeping());

    // In turn, these are the trigger itself, the body of the collider inside it, that collider's
    // own object, and the sleeping crate.
    for (Object* listener : {&gate, &visitor, &hand, &crate.object()}) {
        SCOPED_TRACE(listener->name());
        ContactLog& log = listener->add<ContactLog>();
        runFor(1);
        EXPECT_NEAR(log.stays, 50, 1);
        EXPECT_THAT(log.events, IsEmpty()) << "the pair was entered long ago";
        destroyNow(log);
    }
}

TEST_F(ContactTest, SwitchingOnInsideIsAnEntryAndSwitchingOffIsNoExit) {
    floor();
    ContactLog& outer = gate();
    Object& object = visitor({}).object();
    // Five ways to end and restore the contact while nothing moves. Each puts its own change back,
    // so the next one starts with the visitor inside and touching.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { object.setActive(on); },
        [&](bool on) { object.get<Collider>()->setEnabled(on); },
        [&](bool on) { object.setLayer(on ? 0 : 4); },
        [&](bool on) { physics::setLayersCollide(0, 0, on); },
        [&](bool on) { object.get<Collider>()->setIgnored(outer.require<Collider>(), !on); },
    };
    // Layer 4 must be cut off from layer 0 beforehand, or the switch by layer would change
    // nothing.
    physics::setLayersCollide(4, 0, false);
    runFrames(3);
    for (const auto& setOn : switches) {
        outer.events.clear();
        setOn(false);
        runFrames(3);
        EXPECT_THAT(outer.events, IsEmpty());
        setOn(true);
        runFrames(3);
        EXPECT_THAT(outer.events, ElementsAre("enter Visitor"));
    }
}

TEST_F(ContactTest, AnObjectHiddenEarlierInTheStepGetsNothing) {
    ContactLog &coin = gate(), &first = visitor({0.5f, 0, 0}), &second = visitor({-0.5f, 0, 0});
    coin.onEntry = [&] { coin.object().hide(); };
    second.onEntry = [&] { destroyNow(first.object()); };
    // The reference turns empty once its target is destroyed, which is how the end of the test
    // sees that the first visitor went.
    Ref<ContactLog> firstRef = first;
    // Whether the first visitor hears its entry depends on the order of delivery. If it does, the
    // coin must already be hidden.
    first.onEntry = [&] { EXPECT_FALSE(coin.object().isActive()); };
    runFrames(3);
    // Two visitors stand inside, but the coin hides itself on the first entry and so hears no
    // second one.
    EXPECT_THAT(coin.events, ElementsAre("enter Visitor"));
    EXPECT_THAT(second.events, ElementsAre("enter Gate"));
    EXPECT_FALSE(firstRef);
}

TEST_F(ContactTest, ACollisionGoesToTheColliderAndItsBodyAndNamesTheOtherCollider) {
    ContactLog& ground = floor().add<ContactLog>();
    // The foot's underside starts at 5 m, and a fall of 5 m ends at sqrt(2 * 9.81 * 5) = 9.9 m/s,
    // the relative velocity checked below.
    RigidBody& body = place("Cart", {3, 5.5f, 0}).add<RigidBody>();
    ContactLog& cart = body.object().add<ContactLog>();
    ContactLog& foot = body.object().addChild("Foot").add<BoxCollider>().object().add<ContactLog>();
    ContactLog& mast = body.object().addChild("Mast", {0, 1, 0}).add<BoxCollider>().object().add<ContactLog>();
    runFor(3);
    // The ground is told the name of the collider that struck it, not of the body. The body hears
    // the hit of its child, while the mast, which touched nothing, hears none.
    EXPECT_THAT(ground.events, ElementsAre("hit Foot"));
    EXPECT_THAT(cart.events, ElementsAre("hit Floor"));
    EXPECT_THAT(foot.events, ElementsAre("hit Floor"));
    EXPECT_THAT(mast.events, IsEmpty());
    // The normal points towards the listener, so the two sides see opposite ones.
    EXPECT_THAT(cart.normal, isNear(kUp));
    EXPECT_THAT(ground.normal, isNear(-kUp));
    EXPECT_THAT(cart.relativeVelocity, isNear({0, 9.9f, 0}, 0.4f));
    EXPECT_NEAR(cart.point.y, 0, 0.2f);

    EXPECT_TRUE(body.isSleeping());
    cart.stays = 0;
    runFor(1);
    EXPECT_NEAR(cart.stays, 50, 1);
    // A jump at 8 m/s lasts about 1.6 s, so after 0.2 s the cart is still in the air and has not
    // landed a second time.
    body.addForce({0, 8, 0}, ForceMode::VelocityChange);
    runFor(0.2f);
    EXPECT_THAT(cart.events, ElementsAre("hit Floor", "leave Floor"));
}

TEST_F(ContactTest, EachColliderOfABodyObeysTheMatrixByItsOwnLayer) {
    floor();
    physics::setLayersCollide(0, 9, false);
    RigidBody& body = crate({0, 3, 0});
    Object& ghost = body.object().addChild("Ghost", {0, -1, 0});
    ghost.setLayer(9);
    ghost.add<BoxCollider>();
    runFor(2);
    // Resting at 0.5 means the crate's own box carries it and the ghost has sunk into the floor.
    // If the ghost collided, its underside 1.5 m below the crate's centre would hold the body at
    // 1.5.
    EXPECT_NEAR(body.position().y, 0.5f, 0.01f);
}

TEST_F(ContactTest, FastBodiesStrikeThinWalls) {
    for (const bool mesh : {false, true}) {
        Object& wall = place("Wall", {0, 0, 20});
        if (mesh)
            wall.add<MeshCollider>(boxMesh({10, 10, 0.05f}));
        else
            wall.add<BoxCollider>(Vec3(10, 10, 0.05f));
        Object& bullet = place("Bullet", {});
        bullet.add<SphereCollider>(0.05f);
        // At 300 m/s the bullet covers 6 m in a step, far more than the wall's 5 cm, so comparing
        // positions step by step would miss the wall.
        bullet.add<RigidBody>().setVelocity({0, 0, 300});
        ContactLog& log = bullet.add<ContactLog>();
        runFor(0.3f);
        EXPECT_THAT(log.events, testing::Contains("hit Wall"));
        EXPECT_LT(bullet.position().z, 20);
        destroyNow(wall);
        destroyNow(bullet);
    }
}

TEST_F(ContactTest, TriggerEventsCountOnlyTheirTagAndLetGoOfWhatIsInsideWhenSwitchedOff) {
    auto& events = gate().object().add<TriggerEvents>();
    events.tag = "Player";
    std::vector<std::string> heard;
    events.entered.subscribe(events, [&heard] { heard.push_back("in"); });
    events.exited.subscribe(events, [&heard] { heard.push_back("out"); });
    Object& stranger = visitor({0.5f, 0, 0}).object();
    runFrames(3);
    stranger.setPosition({50, 0, 0});
    runFrames(3);
    EXPECT_THAT(heard, IsEmpty());

    Object& player = visitor({0.5f, 0, 0}).object();
    // The tag is set before any frame runs, so the entry already sees it.
    player.setTag("Player");
    runFrames(3);
    player.setPosition({50, 0, 0});
    runFrames(3);
    EXPECT_THAT(heard, ElementsAre("in", "out"));

    // Hidden with the player inside, the trigger sends no exit of its own, so it owes one.
    heard.clear();
    player.setPosition({0.5f, 0, 0});
    runFrames(3);
    events.object().hide();
    runFrames(3);
    EXPECT_THAT(heard, ElementsAre("in", "out"));
    // Shown again with the player still inside, the trigger counts a new entry, and only then does
    // leaving give the last "out".
    events.object().show();
    runFrames(3);
    player.setPosition({50, 0, 0});
    runFrames(3);
    EXPECT_THAT(heard, ElementsAre("in", "out", "in", "out"));
}

}  // namespace
}  // namespace umber
