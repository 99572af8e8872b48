/*
 * Checks the saved profile: purchased guns kept as text in the preferences, cash and XP, the names
 * dealt to bots, and ownership of weapons and skins. Several tests write a raw preference and read
 * it back through the game's classes, so key names and stored values are part of what they hold
 * fixed. Starting values matter as well, such as gun 0 being owned before anything is bought.
 */
#include <climits>
#include <set>

#include "game/core/profile/data.h"
#include "game/core/profile/inventory.h"
#include "game/core/profile/stats_manager.h"
#include "support/engine_test.h"

namespace umber {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Profile = EngineTest;

TEST_F(Profile, ListsKeepTheirStoredEncoding) {
    Data& data = Data::Instance();
    EXPECT_THAT(data.GetPurchaseGunsList(), ElementsAre(0));
    // The text is compared as well as the round trip, since a matching change to writer and reader
    // would pass the latter and still lose existing saves. 258 does not fit one byte and -2 needs
    // its sign kept.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{}, "AQ=="}, {{0}, "AQAAAAA="}, {{1, 258}, "AQEAAAACAQAA"}, {{-2}, "Af7///8="}};
    for (const auto& [list, text] : cases) {
        data.SetPurchaseGunsList(list);
        EXPECT_EQ(prefs::getString("PurchasedGuns"), text);
        EXPECT_EQ(data.GetPurchaseGunsList(), list);
    }
}

TEST_F(Profile, ADamagedListIsLoggedAndReadsAsEmpty) {
    const char* corrupt = "Corrupt preference file for PurchasedGuns";
    const std::pair<const char*, const char*> cases[] = {{"", corrupt},
                                                         {"AQA=", corrupt},
                                                         {"not Base64!!", corrupt},
                                                         {"AAAAAAA=", "PurchasedGuns is not a Int32 array"}};
    for (const auto& [text, error] : cases) {
        prefs::setString("PurchasedGuns", text);
        EXPECT_THAT(Data::Instance().GetPurchaseGunsList(), IsEmpty());
        // Exactly one error for each read, with nothing left over from the case before.
        EXPECT_THAT(takeErrors(), ElementsAre(error));
    }
}

TEST_F(Profile, TheWalletAddsHasNoFloorAndNeverWraps) {
    // Adds to the balance instead of replacing it: a starting 100 less 150 gives -50.
    Data::Instance().SetCoins(-150);
    Data::Instance().DeleteData();
    EXPECT_EQ(StatsManager::Cash(), -50);
    // One below the top, so adding 500 would overflow an int; the balance stops at INT_MAX.
    StatsManager::SetCash(INT_MAX - 1);
    Data::Instance().SetCoins(500);
    EXPECT_EQ(StatsManager::Cash(), INT_MAX);
    StatsManager::AddXp(10);
    EXPECT_EQ(StatsManager::Xp(), 15);
}

TEST_F(Profile, BotNamesRepeatOnlyOnceAllAreDealt) {
    const auto addProfile = [](Object& root) { root.add<StatsManager>().flags = {nullptr}; };
    build("first", addProfile);
    EXPECT_FALSE(build("second", addProfile).alive());

    std::set<std::string> names{StatsManager::Instance->getRandomInfo()->name};
    EXPECT_THAT(names, ElementsAre("eNemYx"));
    // One name is already dealt, so 49 more draws make 50. A set of that size means none repeated,
    // and the next draw begins again with the first name.
    for (int bot = 1; bot < 50; ++bot) names.emplace(StatsManager::Instance->getRandomName());
    EXPECT_EQ(names.size(), 50);
    EXPECT_EQ(StatsManager::Instance->getRandomName(), "eNemYx");
}

TEST_F(Profile, OwnershipNeedsExactlyOneUnlessTheThingIsFree) {
    Weapon rifle(3);
    rifle.SetPurchased(false);
    EXPECT_TRUE(rifle.IsPurchased());
    rifle.CashPrice = 10;
    // With a price set, a stored 2 does not count as owned; only 1 does.
    prefs::setInt("Weapon3", 2);
    EXPECT_FALSE(rifle.IsPurchased());
    prefs::setInt("Weapon3", 1);
    EXPECT_TRUE(rifle.IsPurchased());

    Character hero(1);
    hero.Skins = {{.Name = "Plain"}, {.Name = "Gold", .IsOnWatchVideo = true}};
    EXPECT_TRUE(hero.Skins[0].IsPurchased("Hero"));
    EXPECT_FALSE(hero.Skins[1].IsPurchased("Hero"));
    // With two skins the valid indices are 0 and 1, so 2 and -1 both fall back to 0.
    for (const auto& [stored, read] : {std::pair{1, 1}, {2, 0}, {-1, 0}}) {
        prefs::setInt("character_1CurrentSkin", stored);
        EXPECT_EQ(hero.SelectedSkin(), read);
    }
}

}  // namespace
}  // namespace umber
