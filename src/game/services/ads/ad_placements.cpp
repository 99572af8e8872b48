/*
 * Ties scene objects to AdsManager: showing an object can request an ad, a timer leads up to the
 * ad break, and buttons open the house ad or try single formats. The timer keeps its count in
 * AdsManager's timeAdsDelay, not in itself.
 */
#include "game/services/ads/ad_placements.h"

#include "backends/deployment.h"
#include "engine/device/device.h"
#include "game/services/ads_manager.h"
#include "game/services/links.h"

namespace umber {
namespace {

// Compared for equality with a count that falls by one a second, so the total has to be a whole
// number above 3. A total of 60 brings the break after 57 seconds.
constexpr float kCountAtBreak = 3;

AdsManager& ads() {
    return *AdsManager::Instance;
}

}  // namespace

void Adscaller::onEnable() {
    switch (type) {
        case Type::Interstitial: return ads().Intersitial();
        case Type::Banner: return ads().Banner(true);
        case Type::RectBanner: return ads().RectBanner(true);
        case Type::InterstitialMobileAdsFirst: return ads().IntersitialMobileAdsFirst();
    }
}

void Adscaller::onDisable() {
    // Only the rectangular banner goes away with its object. The manager may already be gone when
    // this runs, hence the test.
    if (type == Type::RectBanner && AdsManager::Instance) ads().RectBanner(false);
}

void AdTimer::onEnable() {
    if (ads().BlockInGameAds()) return;
    ads().timeAdsDelay = ads().adsDelayTotalTime();
    AdsCaller->hide();
    startRoutine(countDown());
}

Routine AdTimer::countDown() {
    for (;;) {
        co_await seconds(1);
        if (--ads().timeAdsDelay != kCountAtBreak) continue;
        AdsCaller->show();
        // Restarted as the break appears, so the next interval includes the time the break is up.
        ads().timeAdsDelay = ads().adsDelayTotalTime();
    }
}

void AdHandler::OnClickAd() {
    links::open(deployment().houseAdUrl);
}

void Test_Ads::ShowBanner() {
    ads().Banner(true);
}
void Test_Ads::HideBanner() {
    ads().Banner(false);
}
void Test_Ads::ShowInterstitial() {
    ads().Intersitial();
}

void Test_Ads::ShowRewardedVideo() {
    ads().Rewarded(
        {*this, [](bool earned) { device::toast(earned ? "Claim Your Reward" : "Check Your Internet Connection"); }});
}

}  // namespace umber
