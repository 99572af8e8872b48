#include "engine/render/renderer.h"
#include "game/core/props/prop_motions.h"
#include "game/core/state/global_constant.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "support/engine_test.h"

namespace umber {
namespace {

using Props = EngineTest;

// The sign over the first car steps out of the picture while the player gets into a car, and comes back if he
// gives up; once he has that car it is gone for good.
TEST_F(Props, TheSignOverACarIsNotDrawnWhileHeGetsInAndGoesOnceHeHasIt) {
    GlobalConstant::isStartDrive = false;
    auto& car = Object::create("Car").add<AIVehicle>();
    car.vehicleStatus = VehicleStatus::EmptyOff;
    Object& sign = car.object().addChild("Sign", {0, 2.3f, 0});
    const MeshRenderer& board = sign.add<MeshRenderer>();
    sign.add<SignIndication>().aiVehicel = car;
    runFrames(2);
    EXPECT_TRUE(board.isEnabled());

    GlobalConstant::isStartDrive = true;
    runFrames(2);
    EXPECT_FALSE(board.isEnabled());
    GlobalConstant::isStartDrive = false;
    runFrames(2);
    EXPECT_TRUE(board.isEnabled());

    car.vehicleStatus = VehicleStatus::Player;
    runFrames(2);
    EXPECT_EQ(car.object().childCount(), 0);
}

}  // namespace
}  // namespace umber
