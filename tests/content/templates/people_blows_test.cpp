#include "content/scenes/collision_matrix.h"
#include "content/templates/city/city_people.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/layers.h"
#include "game/core/state/global_constant.h"
#include "game/player/melee/contacts.h"
#include "game/world/ai/city/status_in_game.h"
#include "support/physics_test.h"

namespace umber {
namespace {

using G = GlobalConstant;

// Ten metres behind the person, so the fist of radius 0.3 touches nothing between blows.
constexpr Vec3 kAway{0, 1.2f, -10};
constexpr Vec3 kBehind{0, 1.2f, -0.5f}, kInFront{0, 1.2f, 0.5f};  ///< Where a fist lands on a person at the origin.

// A passer-by as the city places him, at the origin facing +Z, and a fist on the player's body.
struct PeopleBlows : PhysicsTest {
    // Members are initialised in the order they are declared, so the collision matrix and the
    // floor are in place before the person, and the person before the references taken from him
    // below.
    Object& person = []() -> Object& {
        content::applyCollisionMatrix();
        floor();
        Object& root = instantiate(content::pedestrianTemplate(0));
        root.require<RigidBody>().setKinematic(true);  // there is no ground here
        root.show();
        return root;
    }();
    Object& player = []() -> Object& {
        Object& root = place("Player", kAway);
        root.setLayer(layers::kPlayer);
        root.add<RigidBody>().setKinematic(true);
        root.add<TriggerContoller>();
        Object& fist = root.addChild("Fist");
        fist.setTag("fightingOrgan");
        fist.setLayer(layers::kBlow);
        fist.add<SphereCollider>(0.3f).setTrigger(true);
        return root;
    }();
    StatusInGame& status = person.require<StatusInGame>();
    AudioSource& mouth = person.require<AudioSource>();
    std::vector<Ref<Collider>> boxes = person.getInChildren<HitBoxes>()->boxes;

    PeopleBlows() { G::isAttack = true; }
    // isAttack is global and would otherwise stay set for whichever test runs next.
    void TearDown() override {
        G::isAttack = false;
        PhysicsTest::TearDown();
    }

    /// The fist goes in and comes out again.
    void strike(Vec3 at) {
        player.setPosition(at);
        // The fist stays in for a tenth of a second so that the physics can report the contact;
        // the two frames after it is withdrawn let the parting be noticed before anything is
        // checked.
        runFor(0.1f);
        player.setPosition(kAway);
        runFrames(2);
    }
    // True when all the boxes are disabled, which is how the rest after a blow shows from outside.
    bool resting() const {
        return std::ranges::none_of(boxes, [](const Ref<Collider>& box) { return box->isEnabled(); });
    }
};

TEST_F(PeopleBlows, ABlowFromBehindStaggersAndHurtsOnceAndTheBoxesRest) {
    ASSERT_EQ(boxes.size(), 2u);
    strike(kBehind);
    EXPECT_EQ(status.hp, 100 - G::hitPower) << "the boxes' own contacts never reach the person's body";
    EXPECT_TRUE(mouth.isPlaying());
    EXPECT_TRUE(resting()) << "the front box as well, which the same fist may go on into";
    EXPECT_TRUE(person.require<Animator>().state().is("BackHit"));
    runFor(1.5f);
    EXPECT_GT(person.position().z, 0.4f) << "the stagger carries him forward";
    EXPECT_FALSE(mouth.isPlaying());

    // Another blow in the rest hurts, but draws no cry and no stagger.
    strike(kBehind + kForward * person.position().z);
    EXPECT_EQ(status.hp, 100 - 2 * G::hitPower);
    EXPECT_FALSE(mouth.isPlaying());
    EXPECT_FALSE(person.require<Animator>().state().is("BackHit"));
    runFor(1.5f);
    // The second blow must not start the rest anew. By now some 3.3 seconds have passed since the
    // first blow but only about 1.6 since the second, and a rest lasts more than two seconds, so a
    // renewed one would still be running.
    EXPECT_FALSE(resting());
    strike(kInFront + kForward * person.position().z);
    EXPECT_TRUE(mouth.isPlaying());
    EXPECT_FALSE(person.require<Animator>().state().is("BackHit")) << "a blow in the face only hurts";
}

TEST_F(PeopleBlows, NoCryWithoutABlowNorFromTheDead) {
    G::isAttack = false;
    strike(kBehind);
    EXPECT_FALSE(mouth.isPlaying()) << "brushing past";
    EXPECT_FALSE(resting());
    EXPECT_EQ(status.hp, 100);

    G::isAttack = true;
    status.hp = 0;
    // Gives the person time to react to having no health left before the fist arrives.
    runFor(0.2f);
    strike(kBehind);
    EXPECT_FALSE(resting()) << "a body in the street";
}

TEST_F(PeopleBlows, APersonPutAwayComesBackWithHisBoxesAndNoRestLeft) {
    strike(kInFront);
    runFor(1);
    person.hide();
    runFor(0.5f);
    person.show();
    // Only about 1.6 seconds have passed since the blow, too few for the rest to run out by
    // itself, so it is the hiding and showing that brought the boxes back.
    EXPECT_FALSE(resting());

    strike(kInFront);
    EXPECT_TRUE(resting());
    runFor(2);
    EXPECT_TRUE(resting()) << "the first blow's rest, had it been left pending, would have ended by now";
    runFor(1.1f);
    EXPECT_FALSE(resting());
}

// His fists are the other way round: they meet the player's body, and not the player's own fists, which would count
// either's blow twice; and they go limp with him.
TEST_F(PeopleBlows, AStreetFightersFistsMeetOnlyThePlayersBodyAndOnlyWhileHeStands) {
    // Twenty metres to the side, out of reach of the pedestrian that the fixture has already
    // placed at the origin.
    Object& fighter = instantiate(content::fighterTemplate(0), {20, 0, 0});
    fighter.require<RigidBody>().setKinematic(true);
    // Counts the fists that can still touch something. Inactive objects are searched too, but a
    // disabled collider is not counted, so a limp fighter gives 0.
    const auto fists = [&] {
        std::vector<Ref<Collider>> found;
        for (const Ref<Collider>& collider : fighter.getAllInChildren<Collider>(Search::WithInactive))
            if (collider->object().hasTag("EnemyfightingOrgan") && collider->isEnabled()) found.push_back(collider);
        return found.size();
    };
    std::vector<ContactLog*> logs;
    // Two listeners fill the same space around the fighter and differ only in their layer, so any
    // difference between their logs comes from the collision matrix. logs[0] belongs to the
    // player's body and logs[1] to his blows.
    for (const int layer : {layers::kPlayer, layers::kBlow}) {
        Object& listener = block("Listener", {20, 1, 0}, Vec3(3));
        listener.setLayer(layer);
        logs.push_back(&listener.add<ContactLog>());
    }
    runFor(0.2f);
    EXPECT_EQ(fists(), 2u);
    EXPECT_EQ(std::ranges::count(logs[0]->events, "enter Fist"), 2) << "the player's body";
    EXPECT_EQ(std::ranges::count(logs[1]->events, "enter Fist"), 0) << "the player's fists and feet";

    fighter.require<StatusInGame>().hp = 0;
    runFor(0.2f);
    EXPECT_EQ(fists(), 0u);
}

}  // namespace
}  // namespace umber
