/*
 * Checks how an InventoryModel runs a small preview stage of heroes, guns and vehicles put
 * together in code. Both tests build the stage, run frames once, then call the model's Show
 * methods and read back animator floats and which objects are active.
 */
#include "engine/animation/animator.h"
#include "game/shop/menu_shop.h"
#include "support/engine_test.h"

namespace umber {
namespace {

using Preview = EngineTest;

/// Two heroes on a podium, a gun of each grip, and one vehicle stand with a car and a helicopter.
struct Set {
    InventoryModel& model;
    Animator &first, &second;
    Object &podium, &stand;
    ItemModel &car, &heli;
};

// Everything but the root, the podium and the first hero starts hidden, so whatever else is active
// later has been shown since. The Set returned holds references into the scene and is good only
// while those objects live.
Set buildSet() {
    Object& root = Object::create("Set");
    Object& podium = root.addChild("Podium");
    Animator& first = podium.addChild("Hero0").add<Animator>();
    Animator& second = podium.addChild("Hero1").add<Animator>();
    second.object().hide();
    Object& stand = root.addChild("Stand");
    ItemModel& car = stand.addChild("Car").add<ItemModel>();
    ItemModel& heli = stand.addChild("Heli").add<ItemModel>();
    car.object().hide();
    heli.object().hide();
    stand.hide();
    auto& model = root.add<InventoryModel>();
    // The order makes index and hold differ: Weapons[1] has hold 0, so a test that mixed the two
    // up would fail.
    for (int hold : {1, 0, 2}) {
        ItemModel& gun = podium.addChild("Gun" + std::to_string(hold)).add<ItemModel>();
        gun.hold = hold;
        gun.object().hide();
        model.Weapons.emplace_back(&gun);
    }
    model.Cars = {&car};
    model.character = &first;
    return {model, first, second, podium, stand, car, heli};
}

TEST_F(Preview, TheHeroTakesTheGripOfTheGunShownAndTheNextHeroTakesItToo) {
    Set set = buildSet();
    runFrames();
    set.model.ShowWeapon(2);
    EXPECT_EQ(set.first.getFloat("Hold"), 2);
    EXPECT_EQ(set.first.getFloat("Idle_ID"), 4);
    set.model.ShowWeapon(1);
    EXPECT_EQ(set.first.getFloat("Hold"), 0);

    set.second.object().show();
    set.model.CurrentCharacter(set.second);
    EXPECT_EQ(set.second.getFloat("Hold"), 0) << "a hero brought on stage holds the gun as the last one did";
}

TEST_F(Preview, TheHelicopterBringsUpTheVehicleStandFromTheGuns) {
    Set set = buildSet();
    runFrames();
    set.model.ShowWeapon(0);
    ASSERT_TRUE(set.podium.isActive());
    // Cars holds only the car, so the helicopter is handed over as currentModel before ShowHeli
    // runs.
    set.model.currentModel = &set.heli;
    set.model.ShowHeli(0);
    EXPECT_EQ(set.model.groupIndex, 4);
    EXPECT_FALSE(set.podium.isActive());
    EXPECT_TRUE(set.stand.isActive());
    EXPECT_TRUE(set.heli.object().isActive());

    set.model.ShowCar(0);
    EXPECT_FALSE(set.heli.object().isActive());
    EXPECT_TRUE(set.car.object().isActive());
    EXPECT_TRUE(set.stand.isActive());
}

}  // namespace
}  // namespace umber
