/*
 * Checks that a tank hurts a person standing inside the trigger box around its hull only while a
 * global driving flag is set. Both bodies are kinematic and are built as members before the test
 * starts, so contact exists from the first step and only the flag changes.
 */
#include "engine/physics/rigid_body.h"
#include "game/core/state/global_constant.h"
#include "game/player/melee/contacts.h"
#include "game/world/ai/city/status_in_game.h"
#include "support/physics_test.h"

namespace umber {
namespace {

using G = GlobalConstant;

struct TankCrush : PhysicsTest {
    Object& tank = []() -> Object& {
        Object& root = block("Tank", {0, 1, 0}, {3, 2, 6});
        root.add<RigidBody>().setKinematic(true);
        root.add<StatusInGame>();
        Object& zone = root.addChild("CrushZone");
        zone.add<BoxCollider>(Vec3(3.6f, 1.6f, 7)).setTrigger(true);
        zone.add<TriggerEnterStay>();
        return root;
    }();
    StatusInGame& victim = []() -> StatusInGame& {
        // With half a depth of 0.25 the person spans z 3.05 to 3.55: clear of the hull, which ends
        // at 3, but inside the zone, which reaches 3.5.
        Object& person = block("Person", {0, 1, 3.3f}, {0.5f, 1.8f, 0.5f});
        person.add<RigidBody>().setKinematic(true);
        return person.add<StatusInGame>();
    }();

    // The flag is static, so left set it would reach the next test.
    void TearDown() override {
        G::isRTCContoller = false;
        PhysicsTest::TearDown();
    }
};

TEST_F(TankCrush, TracksHurtWhatStaysUnderThemOnlyWhileThePlayerDrives) {
    runFor(0.2f);
    EXPECT_EQ(victim.hp, 100) << "parked, it harms nobody";
    G::isRTCContoller = true;
    runFor(0.1f);
    EXPECT_LT(victim.hp, 100);
    // The zone surrounds its own tank as well, which must take no harm.
    EXPECT_EQ(tank.require<StatusInGame>().hp, 100);
}

}  // namespace
}  // namespace umber
