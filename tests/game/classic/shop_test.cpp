/*
 * Covers the classic shop, the wardrobe, film timelines, the loading screen and sprite stretching.
 * Shop tests press the same entry points as the buttons and follow a purchase from the coins in
 * Data to the owned list, the price label and the equip button. Wardrobe choices go through prefs
 * or the selected character and show up as which variant is active. The film tests depend on
 * elapsed time or frame counts, so the lengths of their runs are part of what is checked.
 */
#include "engine/animation/timeline.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "game/core/classic/showcase.h"
#include "game/core/profile/data.h"
#include "game/core/state/global_constant.h"
#include "game/shop/classic/object_selection.h"
#include "game/shop/classic/wardrobe.h"
#include "game/world/classic/intro.h"
#include "support/engine_test.h"

namespace umber {
namespace {

class Garage : public EngineTest {
protected:
    /// Three guns at 0, 300 and 500 coins, the last one also for two videos.
    ObjectSelection& garage() {
        Object& root = Object::create("Garage");
        auto& shop = root.add<ObjectSelection>();
        for (int i = 0; i < 3; ++i) {
            shop.guns.mesh.emplace_back(root.addChild("Gun" + std::to_string(i)));
            shop.guns.price.push_back(i * 200 + (i > 0 ? 100 : 0));
            // Every gun gets a target of two videos, not just the last; the video test relies on
            // this for gun 1.
            shop.guns.targetWatch.push_back(2);
            shop.charaters.mesh.emplace_back(root.addChild("Hero" + std::to_string(i)));
            shop.charaters.price.push_back(1000);
        }
        shop.guns.leftBtn = root.addChild("Left").add<ui::Button>();
        shop.guns.rightBtn = root.addChild("Right").add<ui::Button>();
        shop.g_priceText = root.addChild("Price").add<ui::Label>();
        shop.buyPannel = root.addChild("Buy");
        shop.equippedButton = root.addChild("Equip");
        runFrames();
        return shop;
    }
};

TEST_F(Garage, BuyingWithExactlyThePriceUnlocksAndEquippingSelects) {
    ObjectSelection& shop = garage();
    shop.BtnClick("btnGuns");
    EXPECT_EQ(shop.buttonIndex, 0);
    EXPECT_FALSE(shop.guns.leftBtn->isInteractable());
    EXPECT_EQ(shop.g_priceText->text(), "Selected");
    // The argument is a direction, not an index: 0 steps to the next gun and 1 steps back. From
    // gun 0 this lands on the one costing 300.
    shop.GunSelectBtn(0);
    // Brings the balance to exactly the price, the boundary at which buying must still work and
    // leave 0.
    Data::Instance().SetCoins(300 - Data::Instance().GetCoins());
    EXPECT_EQ(shop.g_priceText->text(), "300");
    shop.Buy();
    EXPECT_EQ(Data::Instance().GetCoins(), 0);
    EXPECT_EQ(shop.g_priceText->text(), "Unlocked");
    EXPECT_TRUE(shop.equippedButton->isActive());
    shop.GunSelectBtn(0);
    shop.Buy();  // too few coins for the last one
    EXPECT_EQ(shop.g_priceText->text(), "500");
    EXPECT_FALSE(shop.guns.rightBtn->isInteractable());
    // Steps back from gun 2 to gun 1, the one just bought, since only an owned gun is to be
    // equipped here.
    shop.GunSelectBtn(1);
    shop.Equipped();
    EXPECT_EQ(shop.g_priceText->text(), "Selected");
    EXPECT_EQ(Data::Instance().GetSelectedGun(), 1);
    EXPECT_EQ(GlobalConstant::CurrrentGun, 1);
    EXPECT_FALSE(shop.equippedButton->isActive());
}

TEST_F(Garage, VideosUnlockOnceAndNeverListAnItemTwice) {
    ObjectSelection& shop = garage();
    shop.BtnClick("btnGuns");
    shop.GunSelectBtn(0);
    shop.GunSelectBtn(0);
    // One video of two changes nothing on the label; the second reaches the target and adds gun 2
    // to the list. Gun 0 is in the list from the start.
    shop.UnlockItem();
    EXPECT_EQ(shop.g_priceText->text(), "500");
    shop.UnlockItem();
    EXPECT_EQ(Data::Instance().GetPurchaseGunsList(), (std::vector{0, 2}));
    EXPECT_EQ(shop.g_priceText->text(), "Unlocked");
    EXPECT_TRUE(shop.equippedButton->isActive());
    // Another video after the unlock must not append gun 2 again.
    shop.UnlockItem();
    EXPECT_EQ(Data::Instance().GetPurchaseGunsList(), (std::vector{0, 2}));

    // Bought while the videos were still being watched.
    shop.GunSelectBtn(1);
    Data::Instance().SetCoins(300);
    shop.Buy();
    // Stands for one video already watched for gun 1, so the next call reaches the target of two
    // for a gun that coins have just bought.
    prefs::setInt("TotalWatchVideoGun1", 1);
    shop.UnlockItem();
    // The list keeps the order of purchase, with 1 after 2, and holds gun 1 once.
    EXPECT_EQ(Data::Instance().GetPurchaseGunsList(), (std::vector{0, 2, 1}));
    EXPECT_EQ(shop.g_priceText->text(), "Unlocked");
}

TEST_F(Garage, TheWardrobeShowsOneVariantOfEachPartAndStoresTheChoice) {
    Object& model = Object::create("Model");
    // Hidden while its lists are filled, so the variants exist when show() lets the chooser pick
    // the stored ones.
    model.hide();
    auto& chooser = model.add<WardrobeSelection>();
    for (int i = 0; i < 3; ++i) {
        chooser.leftShoes.emplace_back(model.addChild("Left"));
        chooser.rightShoes.emplace_back(model.addChild("Right"));
        chooser.shirts.emplace_back(model.addChild("Shirt"));
        chooser.shoesWorn.emplace_back(model.addChild("ShoesWorn"));
    }
    model.show();
    EXPECT_TRUE(chooser.shirts[0]->isActive());
    EXPECT_FALSE(chooser.shirts[1]->isActive());
    EXPECT_TRUE(chooser.shoesWorn[0]->isActive());
    // One choice drives three lists, left, right and worn shoes, and is stored under two keys that
    // must agree.
    chooser.ShoesSelection(2);
    EXPECT_EQ(prefs::getInt("LeftShoes"), 2);
    EXPECT_EQ(prefs::getInt("RightShoes"), 2);
    EXPECT_TRUE(chooser.rightShoes[2]->isActive() && chooser.leftShoes[2]->isActive());
    EXPECT_TRUE(chooser.shoesWorn[2]->isActive());
    EXPECT_FALSE(chooser.shoesWorn[0]->isActive());
    // Index 7 lies beyond the three shirts: the stored value still reads 0, but the shirt shown
    // until now is hidden.
    chooser.ShirtsSelection(7);
    EXPECT_EQ(prefs::getInt("Shirts"), 0);
    EXPECT_FALSE(chooser.shirts[0]->isActive());

    Object& dressed = Object::create("Dressed");
    dressed.hide();
    auto& dresser = dressed.add<WardrobeCollection>();
    // This reference points into dresser.item, so adding another entry there could invalidate it.
    WardrobeCollection::Items& shirts = dresser.item.emplace_back(WardrobeCollection::Items{"Shirts", {}});
    for (int i = 0; i < 3; ++i) shirts.property.emplace_back(dressed.addChild("Shirt"));
    // Chosen before show(), when the outfit is put on. The stored shirt is 0, yet variant 2
    // appears, so the outfit follows the character and not that setting.
    Data::Instance().SetSelectedCharacter(2);
    dressed.show();
    EXPECT_TRUE(shirts.property[2]->isActive());
    EXPECT_FALSE(shirts.property[0]->isActive());
}

using Film = EngineTest;

TEST_F(Film, ATimelineShowsObjectsInTheirStretchAndRaisesSignalsInOrder) {
    Object& root = Object::create("Film");
    auto& timeline = root.add<Timeline>();
    Object& shot = root.addChild("Shot");
    timeline.duration = 2;
    timeline.add(shot, 0.5f, 1.5f);
    std::vector<std::string> heard;
    // B is added before A on purpose: signals must be raised by time, not in the order they were
    // added.
    timeline.at(1, "B", [&] { heard.push_back("B"); });
    timeline.at(0.25f, "A", [&] { heard.push_back("A"); });
    timeline.at(1.8f, "C", [&] { heard.push_back("C"); });
    runFor(0.3f);
    EXPECT_FALSE(shot.isActive());
    runFor(0.4f);
    EXPECT_TRUE(shot.isActive());
    // Paused at about 0.7 s, after A at 0.25 and before B at 1. The clock must stand still through
    // the next 1.5 s, or B and C would be heard too early.
    timeline.pause();
    runFor(1.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"A"}));
    timeline.resume();
    // From 0.7 s this runs to about 2.2, past B, C, the end of the shot at 1.5 and the film's
    // length of 2.
    runFor(1.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(shot.isActive());
    EXPECT_FALSE(timeline.isPlaying());
}

TEST_F(Film, TheLoadingBarTakesEightyFramesAndMarksTheFilmAsSeen) {
    int loads = 0;
    scenes::define({.name = "GamePlay", .build = [&] { ++loads; }});
    Data::Instance().SetFirstTimeRun(0);
    Object& root = Object::create("Loader");
    auto& loader = root.add<LevelLoader>();
    loader.loagingBar = root.addChild("Bar").add<ui::Picture>();
    loader.loagingBar->setFill(0);
    runFrames();
    loader.LoadScene();
    // Stops one frame short of eighty, so the two checks pin the exact frame on which loading
    // ends.
    runFrames(79);
    EXPECT_TRUE(loader.isLoading);
    runFrames(1);
    EXPECT_FALSE(loader.isLoading);
    EXPECT_EQ(Data::Instance().GetFirestTimeRun(), 1);
    // Gives the requested scene time to be built, and would also reveal a second load.
    runFrames(3);
    EXPECT_EQ(loads, 1);
}

TEST(Showcase, ASpriteIsStretchedOverTheOrthographicView) {
    // Taking 5 as half the view's height, y is 10 / 2 = 5. The x expected here lies slightly above
    // the plain 10 * 16/9 / 2 = 8.89, and the tolerance is tight enough to tell them apart.
    const Vec2 scale = SpriteResize::fillScale(5, 16.f / 9, {2, 2});
    EXPECT_NEAR(scale.x, 8.91f, 0.005f);
    EXPECT_NEAR(scale.y, 5, 1e-5f);
}

}  // namespace
}  // namespace umber
