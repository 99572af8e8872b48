/*
 * Checks the classic plate range, its clock, coin pick-up and the level countdown by acting on
 * components and stepping frames. The fixture builds a spawner whose pool, template and labels are
 * set by hand, and the tests then hit plates through the spawner's own elements. A hit travels
 * from the plate to the wallet in Data, the mirror in GlobalConstant and the label, while the
 * spawner brings up another plate. Wallet and flags are shared state, so tests set them or compare
 * with a value read beforehand.
 */
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "game/core/profile/data.h"
#include "game/core/state/global_constant.h"
#include "game/world/classic/level_goals.h"
#include "game/world/classic/plates.h"
#include "support/engine_test.h"

namespace umber {
namespace {

class Plates : public EngineTest {
protected:
    // The root stays hidden while the spawner is filled in, so pool size, template and labels are
    // in place when show() activates it; the frame after that lets the pool settle before a test
    // looks at it.
    PlatesSpawnController& range(int pool = 10) {
        Object& root = Object::create("Range");
        root.hide();
        auto& spawner = root.add<PlatesSpawnController>();
        spawner.TotalInPool = pool;
        spawner.totalTime = 2;
        spawner.plate = Template("Plate", [](Object& plate) {
            // Silver in the template makes it visible which plates the spawner recolours and which
            // keep what they were given.
            plate.add<PlateMovementController>().plateType = PlateType::Silver;
            plate.add<SphereCollider>();
        });
        spawner.gold = std::make_shared<Material>();
        spawner.cashIcon = root.addChild("CashIcon");
        spawner.cashIcon->hide();
        spawner.levelComplete = root.addChild("LevelComplete");
        spawner.levelComplete->hide();
        spawner.cashText = root.addChild("Cash").add<ui::Label>();
        root.show();
        runFrames();
        return spawner;
    }

    // Plates are numbered from 1 here and in plate(), so element 0 is reported as 1.
    static std::vector<int> up(const PlatesSpawnController& spawner) {
        std::vector<int> shown;
        for (int i = 0; i < int(spawner.elements.size()); ++i)
            if (spawner.elements[i]->isActive()) shown.push_back(i + 1);
        return shown;
    }

    static PlateMovementController& plate(const PlatesSpawnController& spawner, int number) {
        return spawner.elements.at(number - 1)->require<PlateMovementController>();
    }
};

TEST_F(Plates, TwoPlatesStayUpAndTheLowestDownComesUpNext) {
    const PlatesSpawnController& spawner = range();
    EXPECT_EQ(up(spawner), (std::vector{1, 2}));
    EXPECT_EQ(plate(spawner, 1).plateType, PlateType::Gold);
    EXPECT_EQ(plate(spawner, 2).plateType, PlateType::Silver);
    EXPECT_EQ(plate(spawner, 3).plateType, PlateType::Brown);
    plate(spawner, 1).GetHitted();
    // The plate just hit is not picked again at once, so 3 rises rather than 1. By the next hit
    // plate 1 is free again and, being lower than 4, comes up in place of 3.
    EXPECT_EQ(up(spawner), (std::vector{2, 3}));
    plate(spawner, 3).GetHitted();
    EXPECT_EQ(up(spawner), (std::vector{1, 2}));
    EXPECT_EQ(PlatesSpawnController::currentActiveElements, 2);
}

TEST_F(Plates, AGoldPlatePaysFiftyIntoTheWalletTheMirrorAndTheLabel) {
    const PlatesSpawnController& spawner = range();
    // SetCoins adds its argument to the balance, hence the difference: from 200 it would add 800
    // to reach 1000, and the gold plate then makes 1050.
    Data::Instance().SetCoins(1000 - Data::Instance().GetCoins());
    plate(spawner, 1).GetHitted();
    EXPECT_EQ(Data::Instance().GetCoins(), 1050);
    EXPECT_EQ(GlobalConstant::money, 1050);
    EXPECT_EQ(spawner.cashText->text(), "1050");
    EXPECT_TRUE(spawner.cashIcon->isActive());
    runFor(0.6f);
    EXPECT_FALSE(spawner.cashIcon->isActive());
    EXPECT_EQ(PlateMovementController::value(PlateType::Brown), 5);
    EXPECT_EQ(PlateMovementController::value(PlateType::Silver), 20);
}

TEST_F(Plates, TheClockEndsTheRunOnceAndPlatesStillPay) {
    const PlatesSpawnController& spawner = range();
    // This clock drops the fraction, so 125.5 reads 2:05; TimerCountDown::clockText rounds and
    // shows 02:06 for the same time.
    EXPECT_EQ(PlatesSpawnController::clockText(125.5f), "2:05");
    EXPECT_EQ(PlatesSpawnController::clockText(59.9f), "0:59");
    runFor(2.2f);
    EXPECT_TRUE(spawner.levelComplete->isActive());
    EXPECT_TRUE(spawner.once);
    // Hiding the panel by hand makes a second ending visible: if the run ended again in the next
    // second, the panel would be back.
    spawner.levelComplete->hide();
    runFor(1);
    EXPECT_FALSE(spawner.levelComplete->isActive());
    const int before = Data::Instance().GetCoins();
    plate(spawner, 2).GetHitted();
    EXPECT_EQ(Data::Instance().GetCoins(), before + 20);
}

TEST_F(Plates, PlatesBeyondTheTenthKeepTheTemplatesLook) {
    const PlatesSpawnController& spawner = range(12);
    // The tenth plate takes its look from its place in the pool, while 11 and 12 stay Silver like
    // the template.
    EXPECT_EQ(plate(spawner, 10).plateType, PlateType::Gold);
    EXPECT_EQ(plate(spawner, 11).plateType, PlateType::Silver);
    EXPECT_EQ(plate(spawner, 12).plateType, PlateType::Silver);
}

TEST(LevelClock, ShowsMinutesAndRoundedSeconds) {
    // Rounding comes before the split into minutes: 59.6 becomes 60 and reads 01:00, not 00:60.
    const std::pair<float, const char*> cases[] = {{59.4f, "00:59"}, {59.6f, "01:00"}, {0, "00:00"}, {125.5f, "02:06"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimerCountDown::clockText(seconds), text) << seconds;
}

using Goals = EngineTest;

TEST_F(Goals, ACoinIsTakenByThePlayersCarAndByTraffic) {
    for (const char* tag : {"P_Vehicle", "Vehicle"}) {
        Object& coin = Object::create("Coin");
        coin.add<CollectCoins>();
        Object& car = Object::create("Car");
        car.setTag(tag);
        // The handler is called directly, so no physics contact is needed; the coin's removal is
        // looked for after a frame.
        coin.require<CollectCoins>().onTriggerEnter(car.add<BoxCollider>());
        runFrames();
        EXPECT_EQ(findByName("Coin"), nullptr) << tag;
    }
}

TEST_F(Goals, TheCountdownLosesTheLevelWhenItRunsOut) {
    // The flag is static and may still be set by an earlier test, which would hide whether this
    // clock raised it.
    GlobalConstant::isGameOver = false;
    Object& level = Object::create("Level");
    auto& setup = level.add<ClassicLevelSetup>();
    // The limit is set on the setup component, and the clock on the same object runs by it: after
    // 1 s about half a second is left, and the further 0.6 s passes 1.5.
    setup.levelTime = 1.5f;
    auto& clock = level.add<TimerCountDown>();
    clock.timerText = level.addChild("Clock").add<ui::Label>();
    runFor(1);
    EXPECT_FALSE(GlobalConstant::isGameOver);
    EXPECT_EQ(clock.timerText->text(), "00:01");
    runFor(0.6f);
    EXPECT_TRUE(clock.timeOut);
    EXPECT_TRUE(GlobalConstant::isGameOver);
}

}  // namespace
}  // namespace umber
