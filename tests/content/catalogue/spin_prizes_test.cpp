#include "content/catalogue/catalogue.h"

#include "engine/ui/graphics.h"
#include "game/core/profile/inventory.h"
#include "game/shop/daily_spin.h"
#include "support/engine_test.h"

namespace umber {
namespace {

using SpinPrizes = EngineTest;

/// The word a player reads for each kind of gun and car.
std::string_view kindWord(content::WeaponModel model) {
    using enum content::WeaponModel;
    switch (model) {
        case Pistol: return "PISTOL";
        case Minigun: return "MACHINE GUN";
        case RocketLauncher: return "ROCKET LAUNCHER";
        case AssaultRifle:
        case Carbine:
        case Bullpup:
        case SniperRifle: return "RIFLE";
    }
    return "?";
}
std::string_view kindWord(content::CarKind kind) {
    using enum content::CarKind;
    switch (kind) {
        case Roadster: return "ROADSTER";
        case OffRoader: return "OFF-ROADER";
        case Pickup: return "PICKUP";
        case Hatchback: return "HATCHBACK";
        default: return "SALOON";
    }
}

template <class Entry>
std::vector<int> ownedIds(const std::vector<Entry>& list) {
    std::vector<int> ids;
    for (const Entry& entry : list)
        if (entry.IsPurchased()) ids.push_back(entry.Id);
    return ids;
}

// Every prize that hands over a gun or a car names the kind of thing it hands over, and the others hand over none.
TEST_F(SpinPrizes, EachPrizeGrantsWhatItsTextNames) {
    Object& host = build("Catalogue", [](Object& root) { content::fillCatalogue(root.add<InventoryManager>()); });
    InventoryManager& inventory = host.require<InventoryManager>();
    InventoryManager::Instance = &inventory;
    Object& spinScreen = build("Spin", [](Object& root) {
        auto& spin = root.add<DailySpinUIController>();
        spin.setEnabled(false);  // only its payout is wanted here
        spin.rewardText = &root.addChild("Text").add<ui::Label>();
        spin.rewardPanel = &root.addChild("Panel");
    });
    auto& spin = spinScreen.require<DailySpinUIController>();

    for (int id = 1; id <= 9; ++id) {
        for (const Weapon& weapon : inventory.weapons) weapon.SetPurchased(false);
        for (const Car& car : inventory.cars) car.SetPurchased(false);
        const std::vector<int> gunsBefore = ownedIds(inventory.weapons), carsBefore = ownedIds(inventory.cars);
        spin.showRewardPopUp(id);
        const std::string text = spin.rewardText->text();
        ASSERT_FALSE(text.empty()) << "prize " << id;

        std::vector<std::string> granted;
        for (const Weapon& weapon : inventory.weapons)
            if (weapon.IsPurchased() && std::ranges::find(gunsBefore, weapon.Id) == gunsBefore.end())
                granted.emplace_back(kindWord(content::gunModel(weapon.Id)));
        for (const Car& car : inventory.cars)
            if (car.IsPurchased() && std::ranges::find(carsBefore, car.Id) == carsBefore.end())
                granted.emplace_back(kindWord(content::shopCar(car.Id)));

        if (id < 6) {
            EXPECT_TRUE(granted.empty()) << "prize " << id << " \"" << text << "\"";
            continue;
        }
        ASSERT_EQ(granted.size(), 1) << "prize " << id << " \"" << text << "\"";
        EXPECT_THAT(text, testing::HasSubstr(granted[0])) << "prize " << id;
    }
}

}  // namespace
}  // namespace umber
