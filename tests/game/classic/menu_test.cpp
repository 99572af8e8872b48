/*
 * Presses the classic menu's buttons by name and checks what they leave in the shared
 * GlobalConstant fields, the stored Data and the scene that loads. A last test covers the gravity
 * that a keyboard car sets for the whole world. Much of this state is global, so the tests set or
 * read their starting values before they act.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "game/core/classic/classic_menu.h"
#include "game/core/profile/data.h"
#include "game/core/state/global_constant.h"
#include "game/vehicles/keyboard/car_motor.h"
#include "support/engine_test.h"

namespace umber {
namespace {

using G = GlobalConstant;

class ClassicMenu : public EngineTest {
protected:
    MainMenu& menu() {
        Object& root = Object::create("Menu");
        auto& classic = root.add<MainMenu>();
        // The frames let the menu start up, which is when the coin mirror is filled, before a test
        // uses it.
        runFrames();
        return classic;
    }
};

TEST_F(ClassicMenu, ModeButtonsChooseTheModeAndTheirPanelFlag) {
    MainMenu& classic = menu();
    struct Case {
        const char* button;
        int mode;
        bool MainMenu::*flag;
    };
    // Modes 5 and 6 are absent because their buttons behave differently: the fight mode sets no
    // flag, and the open world loads a scene.
    const Case cases[] = {{"BtnChaseMode", 1, &MainMenu::isChaseMode}, {"BtnDriveMode", 2, &MainMenu::isMegaRamp},
                          {"BtnShootMode", 3, &MainMenu::isShootingMode}, {"BtnRaceMode", 4, &MainMenu::isRacing},
                          {"BtnStuntMode", 7, &MainMenu::isStunt}};
    for (const Case& c : cases) {
        classic.BtnClick(c.button);
        EXPECT_EQ(G::Mode, c.mode) << c.button;
        EXPECT_TRUE(classic.*c.flag) << c.button;
        EXPECT_FALSE(classic.ismainMenu) << c.button;
    }
    classic.BtnClick("BtnbackMode");
    EXPECT_TRUE(classic.ismainMenu);
    EXPECT_TRUE(classic.isStunt);  // the way back leaves the stunt flag as it was
    classic.BtnClick("BtFightMode");
    EXPECT_EQ(G::Mode, 5);
    EXPECT_TRUE(classic.ismainMenu);  // and the fight mode changes no flag
    classic.BtnClick("NoSuchButton");
    EXPECT_EQ(G::Mode, 5);
}

TEST_F(ClassicMenu, TheOpenWorldPlaysTheIntroUntilItIsMarkedSeen) {
    int intro = 0, loader = 0;
    // Each scene counts its own loads. The loader's count is still 1 at the end, which shows that
    // the first press did not load it as well.
    scenes::define({"Loader", 2, [&] { ++loader; }});
    scenes::define({"Intro", 4, [&] { ++intro; }});
    menu().BtnClick("BtOpenWorldMode");
    runFrames(3);
    EXPECT_EQ(G::Mode, 6);
    EXPECT_EQ(intro, 1);
    prefs::setString("IsCutSceneShow", "Yes");
    menu().BtnClick("BtOpenWorldMode");
    runFrames(3);
    EXPECT_EQ(loader, 1);
}

TEST_F(ClassicMenu, TheCoinMirrorIsStoredAsTheWalletNotAdded) {
    // The argument is a difference: with 300 coins in the wallet it passes 700, which brings the
    // balance to the 1000 that the mirror shows below.
    Data::Instance().SetCoins(1000 - Data::Instance().GetCoins());
    MainMenu& classic = menu();
    EXPECT_EQ(G::money, 1000);
    G::money = 700;  // a purchase of 300 in the garage
    runFrames();
    EXPECT_EQ(Data::Instance().GetCoins(), 700);
    // A second round proves that the write does not build up: 700 has to stay 700, whereas adding
    // the mirror to the wallet would give a larger sum with each round.
    runFrames();
    EXPECT_EQ(Data::Instance().GetCoins(), 700);
    EXPECT_EQ(classic.tempMoney, 700);
}

TEST_F(ClassicMenu, TheQualityChoiceIsStoredAndCheckedOnly) {
    MainMenu& classic = menu();
    // The choice switches all three boxes, so each needs an object; "HighQuality" is index 2, both
    // in the store and in this array.
    for (int i = 0; i < 3; ++i) classic.checkBoxImage[std::size_t(i)] = Object::create("Check");
    classic.BtnClick("HighQuality");
    EXPECT_EQ(Data::Instance().GetQuailty(), 2);
    EXPECT_TRUE(classic.checkBoxImage[2]->isActive());
    EXPECT_FALSE(classic.checkBoxImage[0]->isActive());
}

TEST_F(ClassicMenu, AKeyboardCarLeavesTheWorldsGravityAsItFoundIt) {
    const Vec3 before = physics::gravity();
    Object& car = Object::create("Car");
    car.add<RigidBody>(1000);
    car.add<CarMotor>();
    runFrames();
    EXPECT_EQ(physics::gravity(), CarMotor::kHeavyGravity);
    destroy(car);
    // destroy() takes effect with the frames that follow, so gravity is compared after they have
    // run.
    runFrames();
    EXPECT_EQ(physics::gravity(), before);
}

}  // namespace
}  // namespace umber
