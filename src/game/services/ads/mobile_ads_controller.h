#pragma once

#include "backends/ads/ad_networks.h"
#include "engine/device/device.h"
#include "engine/device/wall_clock.h"

namespace umber {

class AdsConsent;

/// Drives the mobile-ads network on its object, once the player's consent allows: the second source of videos and
/// interstitials, the rectangle, and the ad that greets a return to the game.
class MobileAdsController : public Component {
public:
    static constexpr std::chrono::hours TIMEOUT{4};  ///< How long a loaded app-open ad may be shown.

    Ref<AdsConsent> _consentController;
    std::string AppOpenID;

    static std::vector<std::string> TestDeviceIds();
    static const std::string& BannerID();
    static const std::string& RectID();
    static const std::string& InterstitialID();
    static const std::string& RewardedID();
    void OnStart();
    void OpenAdInspector();
    void OpenPrivacyOptions();

    /// Asking starts a load when nothing is ready.
    bool HasInterstitial() { return has(AdFormat::Interstitial); }
    bool HasRewarded() { return has(AdFormat::Rewarded); }
    void ShowInterstitial() { showFullScreen(AdFormat::Interstitial); }
    void ShowRewarded() { showFullScreen(AdFormat::Rewarded); }
    void ShowAppOpen();
    void LoadInterstitial() { load(AdFormat::Interstitial); }
    void LoadRewarded() { load(AdFormat::Rewarded); }
    void LoadAppOpen() { load(AdFormat::AppOpen); }
    void DestroyInterstitial() { drop(AdFormat::Interstitial); }
    void DestroyRewarded() { drop(AdFormat::Rewarded); }
    void DestroyAppOpen() { drop(AdFormat::AppOpen); }

    /// The first request to show a view only loads it.
    void ShowBanner() { showView(AdFormat::BottomBanner); }
    void ShowRect() { showView(AdFormat::Rectangle); }
    void HideBanner() { hideView(AdFormat::BottomBanner); }
    void HideRect() { hideView(AdFormat::Rectangle); }
    void LoadBanner() { loadView(AdFormat::BottomBanner); }
    void LoadRect() { loadView(AdFormat::Rectangle); }
    void DestroyBanner() { drop(AdFormat::BottomBanner); }
    void DestroyRect() { drop(AdFormat::Rectangle); }

private:
    void onWake() override;

    void InitializeMobileAdsConsent();
    void InitializeMobileAds();
    void finishInitialization(const MobileAdsNetwork::Status& status);
    void OnAppStateChanged(AppState state);

    std::string unitIdOf(AdFormat format) const;
    /// False, with an error in the log, when the format has no unit id.
    bool create(AdFormat format);
    void drop(AdFormat format);
    void load(AdFormat format);
    bool has(AdFormat format);
    void showFullScreen(AdFormat format);
    void loadView(AdFormat format);
    void showView(AdFormat format);
    void hideView(AdFormat format);
    void hear(const AdNotice& notice);

    std::optional<bool> _isInitialized;  ///< None before a start, false while starting.
    std::map<AdFormat, std::unique_ptr<Ad>> ads_;
    DateTime _expireTime;
};

}  // namespace umber
