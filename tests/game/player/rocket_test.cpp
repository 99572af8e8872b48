/*
 * Checks the two stages of a rocket's damage, the blast where it strikes and the delayed
 * aftermath, against people and vehicles placed at measured distances. Health is read from
 * StatusInGame on each body, which starts at 100.
 */
#include "game/core/layers.h"
#include "game/player/guns/rpg_player_controller.h"
#include "game/world/ai/city/status_in_game.h"
#include "support/physics_test.h"

namespace umber {
namespace {

struct Rockets : PhysicsTest {
    const Template blast{"Blast", [](Object&) {}};

    Object& person(std::string name, Vec3 at) {
        Object& body = block(std::move(name), at, {0.6f, 1.8f, 0.6f});
        body.setTag("Human");
        body.add<StatusInGame>();
        return body;
    }
};

TEST_F(Rockets, ABlastHurtsPeopleWithinEightMetresOfWhereItStrikes) {
    // The near face is at z 19.75. From there Near is about 5.1 m away and Far about 9, on either
    // side of the eight-metre limit.
    block("Wall", {0, 1, 20}, {30, 4, 0.5f});
    Object& near = person("Near", {5, 1, 19});
    Object& far = person("Far", {-9, 1, 19});
    const Ref<Object> rocket = build("Rocket", [this](Object& root) {
        auto& flight = root.add<RocketMove>();
        flight.speed = 40;
        flight.hitEffect = blast;
        flight.layer = LayerMask::of({0});
    });
    rocket->setPosition({0, 1, 0});
    // The reference turns empty once the rocket is destroyed. At speed 40 the wall is about half a
    // second away, so two seconds leave a wide margin.
    ASSERT_TRUE(runUntil([&] { return !rocket; }, 2));
    // Damage of 105 is not stopped at zero.
    EXPECT_EQ(near.require<StatusInGame>().hp, -5);
    EXPECT_EQ(far.require<StatusInGame>().hp, 100);
    EXPECT_NE(findByName("Blast"), nullptr);
}

TEST_F(Rockets, TheAftermathFinishesPeopleAndThrowsVehiclesTwoSecondsOn) {
    floor();
    // Standing behind the car on z, the player makes +z the direction away from him.
    block("Player", {0, 1, -10}, Vec3(1)).setTag("Player");
    Object& passer = person("Passer", {1, 1, 0});
    passer.setLayer(layers::kPeople);
    Object& car = block("Car", {-1, 1, 0}, {1.8f, 1.4f, 4});
    car.setLayer(layers::kVehicle);
    car.add<StatusInGame>();
    auto& body = car.add<RigidBody>(1000);
    build("Aftermath", [](Object& root) { root.add<ParticleCollisionController>().radius = 3; });

    // The checks at 1.9 and 2.1 seconds close in on the two-second delay.
    runFor(1.9f);
    EXPECT_EQ(passer.require<StatusInGame>().hp, 100);
    EXPECT_EQ(car.require<StatusInGame>().hp, 100);
    runFor(0.2f);
    EXPECT_EQ(passer.require<StatusInGame>().hp, 0);
    EXPECT_EQ(car.require<StatusInGame>().hp, 30);
    EXPECT_GT(body.velocity().z, 50) << "away from the player";
    // Three more seconds show that the car pays its 70 only once.
    runFor(3);
    EXPECT_EQ(car.require<StatusInGame>().hp, 30);
}

}  // namespace
}  // namespace umber
