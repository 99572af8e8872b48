/*
 * Checks rays, sphere casts, overlap tests and ground heights against scenes whose answers can be
 * worked out by hand. Later tests aim at how colliders are filed, by moving or still, trigger or
 * solid, size and layer: they change one of these and ask again, often without running a frame.
 * Two tests instead compare a quicker way of asking, through a cache or many rays at once, with
 * the plain query and demand exactly equal results.
 */
#include "support/physics_test.h"

namespace umber {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, EveryShapeIsHitWhereItsScaledSurfaceLies) {
    struct Case {
        const char* name;
        std::function<void(Object&)> addShape;
    };
    // Each shape has its top 1 m above the object's origin, and the scale of 2 lifts that to y =
    // 2. The lying capsule does so by its radius of 1, the offset box by 0.5 + 0.5.
    const Case cases[] = {
        {"box", [](Object& o) { o.add<BoxCollider>(Vec3(2)); }},
        {"offset box", [](Object& o) { o.add<BoxCollider>(Vec3(1), Vec3(0, 0.5f, 0)); }},
        {"sphere", [](Object& o) { o.add<SphereCollider>(1); }},
        {"capsule", [](Object& o) { o.add<CapsuleCollider>(0.3f, 2); }},
        {"lying capsule", [](Object& o) { o.add<CapsuleCollider>(1, 5).setAxis(kRight); }},
        {"mesh", [](Object& o) { o.add<MeshCollider>(boxMesh(Vec3(2))); }},
        {"terrain",
         [](Object& o) {
             o.add<TerrainCollider>(heightField([](float, float) { return 1.f; })).setCenter({-9, 0, -9});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A place far from the origin and a turn about the vertical make sure that the object's
        // transform is applied as well as its scale.
        Object& object = place("Shape", {300, 0, 7}, euler(0, 30, 0));
        object.setLocalScale(Vec3(2));
        c.addShape(object);
        for (const float radius : {0.f, 0.5f}) {
            // From y = 10 the top is 8 m below, and a sphere of 0.5 stops half a metre sooner, at
            // 7.5. The direction is 3 long on purpose: distances come out in metres, not in
            // multiples of it.
            const auto hit = physics::sphereCast({300, 10, 7}, radius, {0, -3, 0});
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, 8 - radius, 1e-3f);
            EXPECT_THAT(hit->point, isNear({300, 2, 7}));
            EXPECT_THAT(hit->normal, isNear(kUp));
        }
        EXPECT_FALSE(physics::raycast({300, 10, 7}, -kUp, 7.9f));
        EXPECT_FALSE(physics::raycast({300, 1.9f, 7}, -kUp)) << "from inside";
        EXPECT_FALSE(physics::raycast({300, 1.9f, 7}, kUp)) << "from inside";
        // The surface is 0.4 m below this centre, within the radius of 0.5. From 2.6 it is 0.6 m,
        // and out of reach.
        EXPECT_EQ(physics::overlapSphere({300, 2.4f, 7}, 0.5f).size(), 1u);
        EXPECT_EQ(physics::overlapSphere({300, 2.6f, 7}, 0.5f).size(), 0u);
        destroyNow(object);
    }
}

TEST_F(QueryTest, MasksTriggersAndLengthsChooseWhatIsHit) {
    block("Gate", {0, 0, 2}, Vec3(1)).get<Collider>()->setTrigger(true);
    block("Glass", {0, 0, 4}, Vec3(1)).setLayer(31);
    block("Wall", {0, 0, 900}, {2000, 2000, 1});
    const auto nameHit = [](float length, LayerMask mask, Triggers triggers) {
        const auto hit = physics::raycast({}, kForward, length, mask, triggers);
        return hit ? hit->object->name() : "";
    };
    EXPECT_EQ(nameHit(kInfinity, LayerMask::all(), Triggers::Hit), "Gate");
    EXPECT_EQ(nameHit(kInfinity, LayerMask::all(), Triggers::Ignore), "Glass");
    EXPECT_EQ(nameHit(kInfinity, LayerMask::except({31}), Triggers::Ignore), "Wall");
    // A negative length finds nothing. It does not turn the ray round, as the next line shows with
    // the gate 0.5 m behind the start.
    EXPECT_EQ(nameHit(-5, LayerMask::all(), Triggers::Hit), "");
    EXPECT_FALSE(physics::raycast({0, 0, 3}, kForward, -5));
    EXPECT_FALSE(physics::raycast({}, {}));
    // Five metres to the side the ray passes the gate and the glass, and meets the wall's front
    // face at 900 - 0.5.
    EXPECT_NEAR(physics::raycast({5, 0, 0}, kForward)->distance, 899.5f, 1e-3f);

    const auto found = physics::overlapSphere({0, 0, 3}, 1);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->object().name(), "Gate");
    // A sphere of no size acts as a point, here inside the glass.
    EXPECT_EQ(physics::overlapSphere({0, 0, 4}, 0).size(), 1u);
}

// Moving triggers are filed apart from the other moving colliders, and a query that ignores triggers skips them.
TEST_F(QueryTest, MovingTriggersAreSkippedOnlyByQueriesThatIgnoreTriggers) {
    floor();
    // This trigger has no body, so it starts out among the still colliders and has to change over
    // once it is moved.
    Object& drifting = place("Drifting", {0, 1, 0});
    auto& sphere = drifting.add<SphereCollider>(3.f);
    sphere.setTrigger(true);
    Object& carried = place("Carried", {10, 1, 0});
    carried.add<RigidBody>().setKinematic(true);
    carried.add<SphereCollider>(3.f).setTrigger(true);
    Object& walker = place("Walker", {20, 0, 0});
    walker.add<RigidBody>().setKinematic(true);
    walker.add<CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
    runFor(0.1f);
    drifting.setPosition({0, 1.2f, 0});  // Moved after a step, so it counts as moving from now on.
    runFor(0.1f);

    const auto struck = [](Vec3 at, Triggers triggers) {
        const auto hit = physics::raycast(at + Vec3(0, 10, 0), -kUp, 20, LayerMask::all(), triggers);
        return hit ? hit->object->name() : "";
    };
    for (const auto& [at, name] : {std::pair(Vec3(0, 0, 0), "Drifting"), std::pair(Vec3(10, 0, 0), "Carried")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(struck(at, Triggers::Hit), name);
        EXPECT_EQ(struck(at, Triggers::Ignore), "Floor");
        // The point lies inside the trigger, 0.5 m above the floor, and the search for ground must
        // look through it.
        EXPECT_THAT(physics::groundHeight(at + Vec3(0, 0.5f, 0)), testing::Optional(testing::FloatNear(0, 1e-4f)));
        // The small sphere ends 0.5 m above the floor, so the trigger is the one thing it can
        // touch.
        EXPECT_EQ(physics::overlapSphere(at + Vec3(0, 1, 0), 0.5f, LayerMask::all(), Triggers::Hit).size(), 1u);
        EXPECT_TRUE(physics::overlapSphere(at + Vec3(0, 1, 0), 0.5f, LayerMask::all(), Triggers::Ignore).empty());
    }
    EXPECT_EQ(struck({20, 0, 0}, Triggers::Ignore), "Walker") << "moving solids are still searched";

    // A trigger that turns solid, and back, changes files.
    sphere.setTrigger(false);
    EXPECT_EQ(struck({0, 0, 0}, Triggers::Ignore), "Drifting");
    sphere.setTrigger(true);
    drifting.setPosition({0, 1.4f, 0});
    EXPECT_EQ(struck({0, 0, 0}, Triggers::Ignore), "Floor");
    EXPECT_EQ(struck({0, 0, 0}, Triggers::Hit), "Drifting");
}

TEST_F(QueryTest, SeesChangesAtOnceAndNamesBothColliderAndBody) {
    RigidBody& car = place("Car", {}).add<RigidBody>();
    Object& door = car.object().addChild("Door", {0, 0, 5});
    auto& panel = door.add<BoxCollider>();
    const auto hit = physics::raycast({}, kForward);
    // The hit names the object that holds the collider, and separately the one that holds the body
    // it belongs to.
    EXPECT_EQ(hit->object, &door);
    EXPECT_EQ(hit->bodyObject, &car.object());

    car.object().setPosition({0, 0, 10});
    panel.setSize(Vec3(2));
    // The door is now at 10 + 5 = 15, and its size of 2 brings the front face to 14. No frame has
    // run since the move.
    EXPECT_NEAR(physics::raycast({}, kForward)->distance, 14, 1e-4f);
    door.setParent(nullptr);
    // Detached from the car, the door is still hit but no longer belongs to a body.
    EXPECT_FALSE(physics::raycast({}, kForward)->body);
    door.setParent(&car.object());
    // The switch is on the car's body, yet it hides the door too, which has been hung back under
    // it.
    car.setDetectCollisions(false);
    EXPECT_FALSE(physics::raycast({}, kForward));
    car.setDetectCollisions(true);
    EXPECT_TRUE(physics::raycast({}, kForward));
    door.hide();
    EXPECT_FALSE(physics::raycast({}, kForward));
}

// A cast past one object sees through it and through what hangs under it, however deep, and still meets the rest:
// what stands behind it, and a body of its own kind beside it.
TEST_F(QueryTest, ACastPastAnObjectLeavesOutOnlyItsOwnColliders) {
    Object& fighter = place("Fighter", {0, 0, 2});
    fighter.add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
    Object& arm = fighter.addChild("Arm", {0, 1.2f, 0.4f});
    arm.add<BoxCollider>(Vec3(0.2f));
    arm.addChild("Hand", {0, 0, 0.2f}).add<SphereCollider>(0.1f);
    Object& behind = block("Behind", {0, 1.2f, 4}, Vec3(0.6f));
    behind.setLayer(3);
    const auto struck = [&](LayerMask mask) {
        const auto hit = physics::sphereCastPast(fighter, {0, 1.2f, 0}, 0.1f, kForward, 10, mask);
        return hit ? hit->object->name() : "";
    };
    // A plain cast has to be stopped by the fighter first, or the casts past it would prove
    // nothing.
    ASSERT_EQ(physics::sphereCast({0, 1.2f, 0}, 0.1f, kForward, 10)->object->name(), "Fighter");
    EXPECT_EQ(struck(LayerMask::all()), "Behind");
    // With the layer of the block behind left out, nothing remains but the fighter's own parts, so
    // the cast finds nothing.
    EXPECT_EQ(struck(LayerMask::except({3})), "");
    // The front of the block is at 4 - 0.3 = 3.7, and the sphere's radius of 0.1 stops it at 3.6.
    EXPECT_NEAR(physics::sphereCastPast(fighter, {0, 1.2f, 0}, 0.1f, kForward)->distance, 3.6f, 1e-3f);
    EXPECT_FALSE(physics::sphereCastPast(fighter, {0, 1.2f, 0}, 0.1f, kForward, -1));

    // Leaving out the arm leaves out the hand on it, and the body it hangs from is hit.
    EXPECT_EQ(physics::sphereCastPast(arm, {0, 1.2f, 3.5f}, 0.05f, -kForward)->object->name(), "Fighter");
}

// Scenery that spans a district is filed apart from the small pieces, so a change of size moves it between the two.
TEST_F(QueryTest, SceneryIsFoundAndHeldUpWhateverItsSizeBecomes) {
    BoxCollider& street = *block("Street", {0, -0.5f, 0}, {4, 1, 4}).get<BoxCollider>();
    block("Kerb", {1, 0.1f, 1}, Vec3(0.2f));
    const auto groundUnder = [](Vec3 point) {
        const auto hit = physics::raycast(point + Vec3(0, 5, 0), -kUp, 10);
        return hit ? hit->object->name() : "";
    };
    // The widths go from small to large, back and up again, so the street changes files in both
    // directions.
    for (const float width : {4.f, 300.f, 2.f, 600.f}) {
        SCOPED_TRACE(width);
        street.setSize({width, 1, width});
        // The probes fall half a metre inside the edge and half a metre beyond it: at a width of
        // 300, at 149.5 and at 150.5.
        EXPECT_EQ(groundUnder({0.5f * width - 0.5f, 0, 0}), "Street");
        EXPECT_EQ(groundUnder({0.5f * width + 0.5f, 0, 0}), "");
        EXPECT_EQ(groundUnder({1, 0, 1}), "Kerb");
        // Exactly one result also shows that the street was not left behind in its old file and
        // found twice.
        EXPECT_EQ(physics::overlapSphere({0, -0.5f, 0}, 0.1f).size(), 1u);
    }
    // The crate stands 20 m out, on ground that exists only while the street is wide, as it is
    // after the last round.
    RigidBody& crate = this->crate({-20, 3, 20});
    runFor(2);
    EXPECT_TRUE(crate.isSleeping());
    EXPECT_THAT(crate.position(), isNear({-20, 0.5f, 20}, 0.02f));
    // The crate is asleep by now, so the loss of its ground must wake it before it can fall.
    street.setSize({4, 1, 4});
    runFor(1);
    EXPECT_LT(crate.position().y, 0) << "the small street no longer holds it up";
}

// Scenery is searched by the layers in each part of it, which must follow a change of layer or of the pieces.
TEST_F(QueryTest, EachPieceOfACrowdedSceneryIsFoundByItsLayerAlone) {
    constexpr int kSide = 16;
    // A step along x changes the layer by 2 and one along z by 3, modulo 5, so pieces side by side
    // never share a layer.
    const auto layerOf = [](int x, int z) { return (x * 7 + z * 3) % 5; };
    std::vector<Object*> pieces;
    for (int x = 0; x < kSide; ++x)
        for (int z = 0; z < kSide; ++z) {
            Object& piece = block(std::to_string(x) + "," + std::to_string(z), {x, 0.1f * (x % 3), z}, Vec3(0.8f));
            piece.setLayer(layerOf(x, z));
            pieces.push_back(&piece);
        }
    // Each piece must be found by its own layer and by none of the others. Pieces are 0.8 m wide
    // and stand 1 m apart, so a probe of 0.1 m down the middle of one cannot touch the next.
    const auto check = [&](const char* stage) {
        SCOPED_TRACE(stage);
        for (const Object* piece : pieces) {
            const Vec3 top = piece->position() + Vec3(0, 5, 0);
            const LayerMask own = LayerMask::of({piece->layer()}), others = LayerMask::except({piece->layer()});
            const auto hit = physics::sphereCast(top, 0.1f, -kUp, 10, own);
            ASSERT_TRUE(hit) << piece->name();
            EXPECT_EQ(hit->object, piece);
            EXPECT_FALSE(physics::raycast(top, -kUp, 10, others)) << piece->name();
            EXPECT_EQ(physics::overlapSphere(piece->position(), 0.1f, own).size(), 1u) << piece->name();
            EXPECT_TRUE(physics::overlapSphere(piece->position(), 0.1f, others).empty()) << piece->name();
        }
    };
    check("as built");
    // Every third piece moves two layers on, wrapping round: layer 4 becomes (4 + 2) % 5 = 1.
    for (int i = 0; i < kSide * kSide; i += 3) pieces[i]->setLayer((pieces[i]->layer() + 2) % 5);
    check("with new layers");
    // Going from the back, an erase shifts only entries already passed, so the indices still to
    // come stay right. The object is destroyed first, while the list still holds its pointer.
    for (int i = kSide * kSide - 1; i >= 0; i -= 4) {
        destroyNow(*pieces[i]);
        pieces.erase(pieces.begin() + i);
    }
    pieces.push_back(&block("late", {kSide + 3, 0, 0}, Vec3(0.5f)));
    // No other piece uses layer 9, so the search has to learn of a layer that was new to this part
    // of the scenery.
    pieces.back()->setLayer(9);
    check("after removals and an addition");
}

// A kept neighbourhood answers as a fresh search would, whatever has changed in the scenery since it was gathered.
TEST_F(QueryTest, GroundFoundThroughACacheFollowsTheScenery) {
    physics::GroundCache cache;
    // Asks the same question with and without the cache and wants exactly the same answer. The
    // tests below then check that answer against the known height.
    const auto both = [&](Vec3 point) {
        const auto cached = physics::groundHeight(point, 3, cache);
        EXPECT_EQ(cached, physics::groundHeight(point, 3)) << point.x << " " << point.z;
        return cached;
    };
    Object& street = block("Street", {0, -0.5f, 0}, {40, 1, 40});
    EXPECT_EQ(both({0, 1, 0}), 0);
    // A cube of 0.2 m centred at 0.1 has its top at 0.2. Raised to 0.3, its top is at 0.4.
    Object& step = block("Step", {1, 0.1f, 0}, Vec3(0.2f));
    EXPECT_NEAR(both({1, 1, 0}).value_or(0), 0.2f, 1e-5f) << "a piece added within the gathered part";
    step.setPosition({1, 0.3f, 0});
    runFrames();
    EXPECT_NEAR(both({1, 1, 0}).value_or(0), 0.4f, 1e-5f) << "and moved";
    destroyNow(step);
    EXPECT_EQ(both({1, 1, 0}), 0) << "and taken away";
    // The walk ends near x = 17.5, still on the street, which reaches to 20, but well away from
    // where the cache was first filled.
    for (float x = 0; x < 18; x += 0.7f) EXPECT_EQ(both({x, 1, 0.3f * x}), 0) << "far from where it was gathered";
    destroyNow(street);
    EXPECT_FALSE(both({0, 1, 0}));
}

TEST_F(QueryTest, LongRaysNeverSlipThroughTerrain) {
    terrain([](float x, float z) { return std::sin(x * 0.3f) + std::cos(z * 0.2f); });
    for (int x = -30; x <= 30; x += 3) {
        // The target's height comes from the same formula as the terrain, so the ray must end
        // exactly there. It starts more than 400 m away, where a small error in direction or a gap
        // between triangles would let it through.
        const Vec3 gridPoint(x, std::sin(x * 0.3f) + std::cos(x * 0.2f), x);
        const Vec3 eye(-200, 400, 100);
        const auto hit = physics::raycast(eye, gridPoint - eye);
        ASSERT_TRUE(hit) << x;
        EXPECT_THAT(hit->point, isNear(gridPoint, 0.01f));
    }
}

// Rays cast together find, ray by ray, exactly what each would find alone: in crowded scenery of several layers, among
// moving bodies and moving triggers, with rays that start inside something, and with the lengths that hit nothing or
// that reach without end.
TEST_F(QueryTest, RaysCastTogetherFindWhatEachFindsAlone) {
    block("Street", {0, -0.5f, 0}, {200, 1, 200});
    // Forty pieces in five rows of eight, 2.5 m apart, with three sizes and three layers that take
    // turns.
    for (int i = 0; i < 40; ++i) {
        Object& piece = block("Piece" + std::to_string(i), {float(i % 8) * 2.5f - 9, 0.6f, float(i / 8) * 2.5f - 5},
                              Vec3(0.8f + 0.1f * float(i % 3)), euler(0, 17.f * float(i), 0));
        piece.setLayer(i % 3 == 0 ? 12 : i % 3 == 1 ? 0 : 23);
    }
    block("Gate", {3, 0.6f, 3}, Vec3(1.5f)).get<Collider>()->setTrigger(true);
    for (int i = 0; i < 6; ++i) {
        Object& car = block("Car" + std::to_string(i), {float(i) * 3 - 8, 0.7f, 1}, {1.8f, 1.2f, 4});
        car.setLayer(16);
        car.add<RigidBody>().setKinematic(true);
        // The marker is a trigger a little larger than its car, so with triggers counted a ray
        // meets it first, and without them the car behind it.
        Object& marker = car.addChild("Marker");
        marker.add<BoxCollider>(Vec3(2.2f, 1.4f, 4.4f)).setTrigger(true);
    }
    runFor(0.1f);
    // The cars are moved after the steps, with none run since, so both ways of casting must work
    // from the new places.
    for (int i = 0; i < 6; ++i) findByName("Car" + std::to_string(i))->setPosition({float(i) * 3 - 7.5f, 0.7f, 1.2f});

    std::vector<physics::RayQuery> rays;
    // The rays fan out at 0.7 radians from one to the next, tilted slightly down, level or up,
    // with lengths from 2 to 10.
    for (int i = 0; i < 24; ++i) {
        const float angle = float(i) * 0.7f;
        rays.push_back({{std::sin(angle) * 4, 0.6f, std::cos(angle) * 3},
                        {std::cos(angle), 0.05f * float(i % 3 - 1), std::sin(angle)},
                        2.f + float(i % 5) * 2});
    }
    rays.push_back({{-7.5f, 0.7f, 1.2f}, kForward, 6});  // from inside a car
    // These three are a negative length, a direction of zero and a length without end.
    rays.push_back({{}, kForward, -3});
    rays.push_back({{}, {}, 5});
    rays.push_back({{0, 0.6f, -20}, kForward, kInfinity});
    // The results are reused for each mask, so a ray that now misses must have its slot emptied
    // and not keep an earlier hit.
    std::vector<std::optional<RayHit>> together(rays.size());
    for (const LayerMask mask : {LayerMask::all(), LayerMask::of({12, 16}), LayerMask::of({0})})
        for (const Triggers triggers : {Triggers::Hit, Triggers::Ignore}) {
            physics::raycastAll(rays, together, mask, triggers);
            int hits = 0;
            for (std::size_t i = 0; i < rays.size(); ++i) {
                SCOPED_TRACE(i);
                const auto alone =
                    physics::raycast(rays[i].origin, rays[i].direction, rays[i].maxDistance, mask, triggers);
                ASSERT_EQ(together[i].has_value(), alone.has_value());
                if (!alone) continue;
                ++hits;
                EXPECT_EQ(together[i]->collider.get(), alone->collider.get());
                // Exact equality is meant here: both ways have to reach the very same numbers, not
                // merely close ones.
                EXPECT_EQ(together[i]->distance, alone->distance);
                EXPECT_EQ(together[i]->point, alone->point);
                EXPECT_EQ(together[i]->normal, alone->normal);
            }
            // Without this, a pair of queries that both found nothing would pass every comparison
            // above.
            EXPECT_GT(hits, 8) << "enough of them hit something to tell";
        }
}

}  // namespace
}  // namespace umber
