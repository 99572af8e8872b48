#include "game/services/ads/ads_break_popup.h"

#include "backends/ads/ad_stage.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "game/core/profile/data.h"
#include "game/core/profile/inventory.h"
#include "game/core/widgets/message_box.h"
#include "game/services/ads_manager.h"

namespace umber {
namespace {

const std::vector<Power>& powers() {
    return InventoryManager::Instance->data.Powers;
}

}  // namespace

void AdsBreakPopup::onEnable() {
    IDs.clear();
    while (IDs.size() < std::min(Items.size(), powers().size())) {
        const int drawn = rng().intBelow(0, int(powers().size()));
        if (std::ranges::count(IDs, drawn) == 0) IDs.push_back(drawn);
    }
    for (std::size_t i = 0; i < Items.size(); ++i) {
        Items[i]->setActive(i < IDs.size());
        if (i >= IDs.size()) continue;
        Items[i]->child(0).require<ui::Label>().setText(powers()[IDs[i]].Name);
        Items[i]->child(1).require<ui::Picture>().sprite = powers()[IDs[i]].Icon;
    }
    time::setScale(0);
    // Declining the break brings in an interstitial, whose art would otherwise be painted in the frame it comes in.
    if (AdStage* stage = findFirst<AdStage>()) stage->getReady(AdFormat::Interstitial);
}

// The power is settled now: another break may draw new offers while the reward's box is still up.
void AdsBreakPopup::OnItemClick(int offer) {
    offerVideoFor([power = powers().at(IDs.at(offer))] { power.SetValue(power.Value() + kPowerUses); });
}

void AdsBreakPopup::OnCoins() {
    offerVideoFor([] { Data::Instance().SetCoins(kCash); });
}

void AdsBreakPopup::offerVideoFor(std::function<void()> grant) {
    const Callback<bool> collect(*this, [grant](bool) {
        grant();
        AdsManager::Instance->RewardedEvent("AdBreakPower_Cashs");
    });
    AdsManager::Instance->Rewarded(Callback<>(*this, [this, collect] {
        message->Show("CONGRATULATION", "COLLECT YOUR VIDEO REWARD", nullptr, "COLLECT", collect, false);
        object().hide();
    }));
}

void AdsBreakPopup::OnCloseButton() {
    AdsManager::Instance->Intersitial();
    object().hide();
}

}  // namespace umber
