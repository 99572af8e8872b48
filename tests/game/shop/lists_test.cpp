/*
 * Checks the lists of the menus, that is achievements, the unlock toast, the store and the hero
 * and skin screen, together with the saved state behind them. Each test builds a small scene by
 * hand, runs a frame where the components need to start, and then calls the handlers that the
 * buttons would call. Progress, cash and ownership are read back from prefs, StatsManager and
 * InventoryManager, while the badge count is a global that outlives the scene.
 */
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/builder.h"
#include "engine/ui/graphics.h"
#include "game/core/profile/inventory.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/state/global_constant.h"
#include "game/shop/achievements.h"
#include "game/shop/game_stores.h"
#include "game/shop/skins_ui.h"
#include "support/engine_test.h"

namespace umber {
namespace {

using Lists = EngineTest;
using G = GlobalConstant;

/// Two rows, each with a claim button and a reward label.
Object& buildSimpleList() {
    return instantiate(Template("Achievements", [](Object& root) {
        auto& manager = root.add<AchievementManager>();
        // The last two numbers are the reward and the target: Sharpshooter pays 250 at a progress
        // of 1, Marathon 100 at 3.
        manager.Achievements = {{"Sharpshooter", "", {}, {}, 250, 1}, {"Marathon", "", {}, {}, 100, 3}};
        manager.achivementContainer = &root;
        manager.achivementTemplate = Template("Row", [](Object& row) {
            auto& item = row.add<AchievementItem>();
            item.claimBtn = &row.addChild("Claim");
            const ui::Builder reward = ui::label("");
            ui::Builder(row).with({reward});
            item.rewardText = reward;
        });
    }));
}

TEST_F(Lists, ProgressThatStepsOverTheTargetCompletesOnceAndPaysOnClaim) {
    buildSimpleList();
    // The manager makes its rows from the template when it starts, so they can be looked up only
    // after a frame.
    runFrames();
    AchievementManager& manager = *AchievementManager::Instance;
    AchievementItem& sharp = *manager.achivementList.at(0);
    EXPECT_FALSE(sharp.claimBtn->isActive());

    // Progress goes 0.6, 1.2, 1.8 and never equals the target of 1, so completion has to be found
    // by passing it. The third step finds the row already complete and must not raise the badge
    // again.
    AchievementUpdater::Instance().Add("Sharpshooter", 0.6f);
    AchievementUpdater::Instance().Add("Sharpshooter", 0.6f);
    EXPECT_TRUE(sharp.claimBtn->isActive());
    AchievementUpdater::Instance().Add("Sharpshooter", 0.6f);
    EXPECT_EQ(G::notificationCount, 1);

    // A name that no row has only keeps its progress.
    AchievementUpdater::Instance().Add("Unknown", 5);
    EXPECT_FLOAT_EQ(prefs::getFloat("Unknown"), 5);
    EXPECT_FALSE(manager.achivementList.at(1)->claimBtn->isActive());
    EXPECT_EQ(G::notificationCount, 1);

    const int before = StatsManager::Cash();
    sharp.ClaimBtn();
    // A second press on the same row pays nothing, and the badge drops by one only.
    sharp.ClaimBtn();
    EXPECT_EQ(StatsManager::Cash(), before + 250);
    EXPECT_EQ(G::notificationCount, 0);
    // The claim is remembered under the achievement's name with "is" in front.
    EXPECT_TRUE(prefs::getInt("isSharpshooter") == 1);
}

// A trophy still to be won shows its cup dim, and bright once it is won, claimed or not.
TEST_F(Lists, ATrophysCupShowsBrightOnlyOnceItIsWon) {
    Object& row = instantiate(Template("Row", [](Object& root) { ui::Builder(root).with({ui::picture()}); }));
    auto& item = row.add<Bramoli::Achievements::AchievementItem>();
    item.icon = row.child(0).get<ui::Picture>();
    Bramoli::Achievements::ItemData data{.Title = "Sharpshooter", .max = 10};
    struct Case {
        int current;
        bool collected, bright;
    };
    // With a target of 10, 9 is still dim and 10 is bright even before the reward is collected. A
    // count beyond the target, 12, stays bright.
    for (const Case c : {Case{0, false, false}, Case{9, false, false}, Case{10, false, true}, Case{12, true, true}}) {
        data.values = {.current = c.current, .isRewadCollect = c.collected};
        item.SetData(data);
        EXPECT_EQ(item.icon->color == kWhite, c.bright) << c.current << " of " << data.max;
    }
}

// The unlock toast comes up over panels that stop the game's clock, and must not stay on through them.
TEST_F(Lists, TheUnlockToastGoesAfterFourSecondsEvenWhileTheGameStandsStill) {
    Object& toast = instantiate(Template("Toast", [](Object& root) {
        root.addChild("Panel");
        root.add<Bramoli::Achievements::UnlockMessage>().endPositon = {0, 300, 0};
    }));
    runFrames();
    // With the scale at 0 game time does not move, so both the slide and the wait have to run on
    // unscaled time.
    time::setScale(0);
    toast.require<Bramoli::Achievements::UnlockMessage>().Show("FIRST BLOOD", {}, "Achievement Unlocked");
    // The checks fall at 0.5, 3.5 and 5.5 seconds after Show: slid in, still there, and gone.
    runFor(0.5f);
    EXPECT_LT(toast.child(0).localPosition().y, 1) << "never slid in";
    runFor(3);
    EXPECT_NE(findByName("Toast"), nullptr) << "gone too soon";
    runFor(2);
    EXPECT_EQ(findByName("Toast"), nullptr);
    // The scale is global and would freeze whatever runs next.
    time::setScale(1);
}

TEST_F(Lists, TheBadgeCountsAfreshAtEveryBuild) {
    // Both achievements are complete before the list is built, 2 against a target of 1 and 3
    // against 3. A badge that was added to and not counted anew would read 2, 4, 6 over the three
    // builds.
    prefs::setFloat("Sharpshooter", 2);
    prefs::setFloat("Marathon", 3);
    for (int load = 0; load < 3; ++load) {
        Object& list = buildSimpleList();
        runFrames();
        EXPECT_EQ(G::notificationCount, 2);
        EXPECT_EQ(prefs::getInt("claimAchivement"), 2);
        destroyNow(list);
    }
    AchievementUpdater::Instance().Add("Sharpshooter", 1);  // No rows left: nothing to touch.
}

// The two lists count kills alike: the first kill achievement's, then the next one's from where it was full.
TEST_F(Lists, KillsInPlayAdvanceBothListsAlikeAndANewMatchIsANewBaseline) {
    TemporaryFolder folder;
    Object& keeper = build("Keeper", [](Object& root) {
        auto& manager = root.add<Bramoli::Achievements::AchievementsManager>();
        manager.fileName = "tracker_test.bin";
        manager.data.gameAchievements = {{"FIRST", "", 1, 100, {}, Bramoli::Achievements::Type::EnemyKill, {}},
                                         {"MORE", "", 5, 100, {}, Bramoli::Achievements::Type::EnemyKill, {}}};
    });
    Object& profile = build("Profile", [](Object& root) { root.add<StatsManager>().flags = {nullptr}; });
    // firstKills matches the target of FIRST above, so that both lists pass on to the next
    // achievement at the same kill.
    build("Tracker", [](Object& root) { root.add<AchievementTracker>().firstKills = 1; });
    runFrames();
    Info& player = *profile.require<StatsManager>().playerInfo;
    // Two kills at once: the first achievement is full at 1 and takes no more, while the next one
    // stands at 2, since it counts on from there and does not begin at zero.
    player.Kill = 2;
    ++G::currentKilledEnemy;
    runFrames();
    EXPECT_FLOAT_EQ(prefs::getFloat(AchievementTracker::kKills), 1);
    EXPECT_FLOAT_EQ(prefs::getFloat(AchievementTracker::kHunter), 2);
    // The fall from 2 to 0 is a new baseline, not a loss of two kills. The frame run at 0 lets the
    // tracker see it, so that the kill after it adds one, making 3.
    player.Kill = 0;  // The next match.
    runFrames();
    player.Kill = 1;
    runFrames();
    EXPECT_FLOAT_EQ(prefs::getFloat(AchievementTracker::kKills), 1);
    EXPECT_FLOAT_EQ(prefs::getFloat(AchievementTracker::kHunter), 3);
    const auto& list = keeper.require<Bramoli::Achievements::AchievementsManager>().data.gameAchievements;
    // The other list must agree: FIRST complete, MORE at 3 of 5.
    EXPECT_TRUE(list[0].values.isCompleted);
    EXPECT_EQ(list[1].values.current, 3);
    // Removed so that no later run starts from this progress.
    std::filesystem::remove(files::dataFolder() / "tracker_test.bin");
}

TEST_F(Lists, AGameplaySceneForgetsAnAmmunitionStepLeftUndone) {
    G::isAmmoPurchasedAllow = G::isAmmoPurchased = true;
    // No frame is run: building the store is enough to clear both flags.
    build("Store", [](Object& root) { root.add<GamePlayStore>(); });
    EXPECT_FALSE(G::isAmmoPurchasedAllow);
    EXPECT_FALSE(G::isAmmoPurchased);
}

/// Three heroes of three skins each; only the first hero is free.
struct Heroes {
    // Points into the built scene and is valid only as long as its root lives.
    SkinsUI* screen;
};

Heroes buildHeroes() {
    Object& root = instantiate(Template("Heroes", [](Object& root) {
        auto& inventory = root.add<InventoryManager>();
        for (int id = 0; id < 3; ++id) {
            Character& hero = inventory.characters.emplace_back(id);
            hero.Name = "Hero" + std::to_string(id);
            // The prices are 0, 1000 and 2000, and the price of 0 is what makes the first hero
            // free. Of each hero's skins the first is free and the other two are unlocked by a
            // video.
            hero.CashPrice = id * 1000;
            for (int skin = 0; skin < 3; ++skin)
                hero.Skins.push_back({.Name = "Skin" + std::to_string(skin), .IsOnWatchVideo = skin > 0});
        }
        const ui::Builder canvas = ui::canvas("Canvas", 0, &root);
        auto& screen = root.add<SkinsUI>();
        const ui::Builder name = ui::label(""), price = ui::label(""), icon = ui::picture();
        canvas.with({name, price, icon});
        screen.Name = name;
        screen.price = price;
        screen.Icon = icon;
        // The screen switches these parts on and off, so each needs an object of its own. They
        // share a name and can be told apart only through the screen's fields.
        for (Ref<Object>* part :
             {&screen.purchaseButton, &screen.selectButton, &screen.selectedButton, &screen.purchaseCharButton,
              &screen.selectCharButton, &screen.selectedCharButton, &screen.SkinBuyer, &screen.characterBuyer})
            *part = &root.addChild("Part");
        for (int slot = 0; slot < 3; ++slot) {
            // The slot number is bound to the button and arrives as the argument of OnClicked.
            const ui::Builder button = ui::box({}).onClick(screen, &SkinsUI::OnClicked, slot);
            button.with({ui::picture()});
            canvas.add(button);
            screen.skinsButton.emplace_back(&button.get<ui::Button>());
        }
    }));
    return {&root.require<SkinsUI>()};
}

TEST_F(Lists, AFreeSkinOfAHeroNotOwnedDoesNotGiveTheHeroAway) {
    const Heroes heroes = buildHeroes();
    runFrames();
    SkinsUI& screen = *heroes.screen;
    // Hero 2 costs 2000 and is not owned, but his skin 0 is free. Selecting it must neither make
    // him the chosen hero nor mark him as bought.
    screen.OnClickCharacter(2);
    screen.OnClicked(0);
    screen.OnSelect();
    EXPECT_EQ(InventoryManager::Instance->isSelectedCharacter(), 0);
    EXPECT_EQ(InventoryManager::Instance->characters[2].SelectedSkin(), 0);
    EXPECT_FALSE(InventoryManager::Instance->characters[2].IsPurchased());

    // Once bought, choosing its skin chooses the hero too.
    InventoryManager::Instance->characters[2].SetPurchased(true);
    // The same two calls as before; only the ownership has changed.
    screen.OnClicked(0);
    screen.OnSelect();
    EXPECT_EQ(InventoryManager::Instance->isSelectedCharacter(), 2);
    EXPECT_EQ(screen.selectedCharIndex, 2);
    EXPECT_TRUE(screen.selectedCharButton->isActive());
}

TEST_F(Lists, BuyingAHeroTakesItsPriceAndLeavesTheChoiceAlone) {
    const Heroes heroes = buildHeroes();
    runFrames();
    // One short of the price of 1000: the purchase is refused and the cash stays untouched.
    StatsManager::SetCash(999);
    heroes.screen->OnClickCharacter(1);
    heroes.screen->OnPurchaseCharacter();
    EXPECT_EQ(StatsManager::Cash(), 999);
    EXPECT_FALSE(InventoryManager::Instance->characters[1].IsPurchased());
    StatsManager::SetCash(1000);
    heroes.screen->OnPurchaseCharacter();
    // Exactly 1000 is enough, and the second press finds the hero owned and takes nothing more.
    heroes.screen->OnPurchaseCharacter();
    EXPECT_EQ(StatsManager::Cash(), 0);
    EXPECT_TRUE(InventoryManager::Instance->characters[1].IsPurchased());
    EXPECT_EQ(InventoryManager::Instance->isSelectedCharacter(), 0);
    // The new hero is offered for selection and not shown as selected, because hero 0 is still the
    // chosen one.
    EXPECT_TRUE(heroes.screen->selectCharButton->isActive());
}

}  // namespace
}  // namespace umber
