#pragma once

#include "engine/scene/component.h"

namespace umber {

class MessageBox;

/// Stops play and offers one of two powers, or cash, for a video. Declining shows an interstitial instead.
class AdsBreakPopup : public Component {
public:
    static constexpr int kPowerUses = 2;
    static constexpr int kCash = 500;

    std::vector<Ref<Object>> Items;  ///< The offer buttons: child 0 holds the name, child 1 the icon.
    Ref<MessageBox> message;         ///< The HUD's.

    void OnItemClick(int offer);
    void OnCoins();
    void OnCloseButton();

private:
    void onEnable() override;
    void onDisable() override { time::setScale(1); }
    void offerVideoFor(std::function<void()> grant);

    std::vector<int> IDs;  ///< Indices of the powers on offer.
};

}  // namespace umber
