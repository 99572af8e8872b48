#pragma once

#include "backends/ads/ad_networks.h"

namespace umber {

/// Drives the mediation network on its object: the first choice for videos and interstitials, and the top banner.
class MediationController : public Component {
public:
    std::string mediationAppKey;

    void OnStart();
    /// Asking starts a load when nothing is ready.
    bool HasInterstitial() { return has(AdFormat::Interstitial); }
    bool HasRewarded() { return has(AdFormat::Rewarded); }
    void ShowInterstitial() { show(AdFormat::Interstitial); }
    void ShowRewarded() { show(AdFormat::Rewarded); }
    void Banner(bool shown);

private:
    void onEnable() override;
    void onDisable() override;

    Ad& ad(AdFormat format) const { return network_->ad(format); }
    bool has(AdFormat format);
    void show(AdFormat format);
    void RequestInterstitial() { startRoutine(loadAfter(AdFormat::Interstitial, 0.5f)); }
    void RequestRewarded() { startRoutine(loadAfter(AdFormat::Rewarded, 0.5f)); }
    void RequestBanner() { startRoutine(loadAfter(AdFormat::TopBanner, 0.8f)); }
    Routine loadAfter(AdFormat format, float delay);
    void hear(const AdNotice& notice);
    void hearRewarded(AdEvent event);

    Ref<MediationNetwork> network_;
};

}  // namespace umber
