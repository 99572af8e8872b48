#pragma once

#include "engine/scene/component.h"

namespace umber {

/// Asks for an ad each time its object is shown.
class Adscaller : public Component {
public:
    enum class Type { Interstitial, Banner, RectBanner, InterstitialMobileAdsFirst };

    explicit Adscaller(Type type) : type(type) {}

    Type type;

private:
    void onEnable() override;
    void onDisable() override;
};

/// Counts seconds of play and shows the ad break at intervals. The break must hide itself when it is done.
class AdTimer : public Component {
public:
    Ref<Object> AdsCaller;

private:
    void onEnable() override;
    void onDisable() override { stopRoutines(); }
    Routine countDown();
};

/// The house-ad button.
class AdHandler : public Component {
public:
    void OnClickAd();
};

/// The buttons of the ad test panel.
class Test_Ads : public Component {
public:
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowRewardedVideo();
};

}  // namespace umber
