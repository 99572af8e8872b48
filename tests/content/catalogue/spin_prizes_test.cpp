/*
 * Checks the payout of the daily spin for prizes 1 to 9 against the text and the picture shown for
 * it. The first test takes a snapshot of guns, cars and stocks, pays out one prize and looks at
 * what has changed, so it needs no table of expected prizes. The second looks only at which prize
 * view is left active. Both call showRewardPopUp directly on a disabled controller, with an
 * inventory filled from the real catalogue.
 */
#include "content/catalogue/catalogue.h"

#include "engine/ui/graphics.h"
#include "game/core/profile/inventory.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/state/global_constant.h"
#include "game/shop/daily_spin.h"
#include "support/engine_test.h"

namespace umber {
namespace {

using SpinPrizes = EngineTest;

/// The word a player reads for each kind of gun and car.
std::string_view kindWord(content::WeaponModel model) {
    using enum content::WeaponModel;
    // Four models share the word RIFLE, so a prize text that says rifle fits whichever of them is
    // granted.
    switch (model) {
        case Pistol: return "PISTOL";
        case Minigun: return "MACHINE GUN";
        case RocketLauncher: return "ROCKET LAUNCHER";
        case AssaultRifle:
        case Carbine:
        case Bullpup:
        case SniperRifle: return "RIFLE";
    }
    // Reached only by a value outside the cases above.
    return "?";
}
std::string_view kindWord(content::CarKind kind) {
    using enum content::CarKind;
    switch (kind) {
        case Roadster: return "ROADSTER";
        case OffRoader: return "OFF-ROADER";
        case Pickup: return "PICKUP";
        case Hatchback: return "HATCHBACK";
        // Kinds without a word of their own are read as saloons, so a new kind lands here unless
        // it gets a case.
        default: return "SALOON";
    }
}

/// What the other prizes pay into, each with the word that names it.
struct Stock {
    const char* word;
    // Read afresh at each call, so the same entry serves before and after the payout.
    int (*count)();
};
// The position in this list also indexes stockBefore, which is filled in the same order.
const Stock kStocks[] = {
    {"CASH", [] { return StatsManager::Cash(); }},
    {"SHIELD", [] { return StatsManager::ShieldPack(); }},
    {"ENERGY", [] { return StatsManager::EnergyPack(); }},
    {"HEALTH", [] { return StatsManager::HealthPack(); }},
    {"AMMO", [] { return GlobalConstant::ammoCount; }},
};

std::string upper(std::string text) {
    // The cast matters because toupper is undefined for a negative char other than EOF.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Serves guns and cars alike: the entry needs only IsPurchased and Id.
template <class Entry>
std::vector<int> ownedIds(const std::vector<Entry>& list) {
    std::vector<int> ids;
    for (const Entry& entry : list)
        if (entry.IsPurchased()) ids.push_back(entry.Id);
    return ids;
}

// Every prize hands over exactly one thing, and its text names it: the kind of gun or car, or the stock and the amount.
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
        // Cleared for each prize, or a gun won by an earlier one would already be in the list of
        // before and its grant would go unseen.
        for (const Weapon& weapon : inventory.weapons) weapon.SetPurchased(false);
        for (const Car& car : inventory.cars) car.SetPurchased(false);
        const std::vector<int> gunsBefore = ownedIds(inventory.weapons), carsBefore = ownedIds(inventory.cars);
        std::vector<int> stockBefore;
        // Stocks are not cleared but grow from prize to prize, so only the difference counts.
        for (const Stock& stock : kStocks) stockBefore.push_back(stock.count());
        spin.showRewardPopUp(id);
        const std::string text = upper(spin.rewardText->text());
        ASSERT_FALSE(text.empty()) << "prize " << id;

        std::vector<std::string> granted;
        for (const Weapon& weapon : inventory.weapons)
            if (weapon.IsPurchased() && std::ranges::find(gunsBefore, weapon.Id) == gunsBefore.end())
                granted.emplace_back(kindWord(content::gunModel(weapon.Id)));
        for (const Car& car : inventory.cars)
            if (car.IsPurchased() && std::ranges::find(carsBefore, car.Id) == carsBefore.end())
                granted.emplace_back(kindWord(content::shopCar(car.Id)));

        for (std::size_t k = 0; k < std::size(kStocks); ++k)
            if (const int gain = kStocks[k].count() - stockBefore[k]; gain != 0) {
                // The text names what grew and by how much, as "100 CASH" or "1 (ONE) SHIELD".
                EXPECT_THAT(text, testing::HasSubstr(kStocks[k].word)) << "prize " << id;
                // The space closes the number: a gain of 10 is sought as "10 ", which "100 CASH"
                // does not contain.
                EXPECT_THAT(text, testing::HasSubstr(std::to_string(gain) + " ")) << "prize " << id;
                granted.emplace_back(kStocks[k].word);
            }

        // Fails for a prize that grants nothing as well as for one that grants two things, and
        // guards the reading of granted[0] below.
        ASSERT_EQ(granted.size(), 1) << "prize " << id << " \"" << text << "\"";
        // Prizes 1 to 5 stop here. From 6 on the granted word must be in the text too, which is
        // the check for guns and cars, as stock words were matched in the loop above.
        if (id < 6) continue;
        EXPECT_THAT(text, testing::HasSubstr(granted[0])) << "prize " << id;
    }
}

// The panel shows the prize as the wheel showed it, and that one alone, also after another spin won another.
TEST_F(SpinPrizes, ThePanelShowsOnlyThePrizeWon) {
    Object& host = build("Catalogue", [](Object& root) { content::fillCatalogue(root.add<InventoryManager>()); });
    InventoryManager::Instance = &host.require<InventoryManager>();
    Object& spinScreen = build("Spin", [](Object& root) {
        auto& spin = root.add<DailySpinUIController>();
        spin.setEnabled(false);
        spin.rewardText = &root.addChild("Text").add<ui::Label>();
        spin.rewardPanel = &root.addChild("Panel");
        for (int id = 1; id <= 9; ++id) spin.prizeViews.emplace_back(id, &root.addChild("Prize" + std::to_string(id)));
    });
    auto& spin = spinScreen.require<DailySpinUIController>();
    // The second round starts with view 6 left on by the first, so a panel that only switched
    // views on would fail there.
    for (const int won : {6, 1}) {
        spin.showRewardPopUp(won);
        for (const auto& [id, view] : spin.prizeViews) EXPECT_EQ(view->isActive(), id == won) << won << " " << id;
    }
}

}  // namespace
}  // namespace umber
