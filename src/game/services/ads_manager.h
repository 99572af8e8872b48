#pragma once

#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game/services/remote_config.h"

namespace umber {

class DialogBox;
class MediationController;
class MobileAdsController;

/// The one way in to rewarded videos, interstitials, banners, analytics events and the internet probe.
/// It decides which of the two networks on its object serves a request.
class AdsManager : public Component {
public:
    using RemoteConfigData = AdSwitches;

    static inline Ref<AdsManager> Instance;

    Ref<Object> CanvasObj;  ///< Holds the screens that it spawns.
    Template DialogBox;
    Template Loading;
    RemoteConfigData ConfigData;
    bool IsAdShow = false;   ///< The next app-state change is the ad's doing, not the player's.
    float timeAdsDelay = 0;  ///< Seconds left on the countdown to the next ad break.

    AdsManager() : Component(priority::kService) {}

    /// Answers true when the reward is earned, false at once when there is no video, and not at all when the video is
    /// closed early. A later call replaces the pending answer.
    void Rewarded(Callback<bool> answer);
    /// Calls `granted` only when the reward is earned.
    void Rewarded(Callback<> granted);
    void DummyReward() { Rewarded(Callback<bool>()); }
    /// How the networks report the outcome of a video.
    void ActionCallBack(bool earned);
    /// Answers false for a video that could not be shown, and tells the player so: the button he pressed would
    /// otherwise seem to do nothing.
    void NoVideo();

    void Intersitial();
    void IntersitialMobileAdsFirst();
    void Banner(bool shown);
    void RectBanner(bool shown);

    // Events raised before analytics is set up are dropped.
    void DesignEvent(const std::string& name) { SetEvent(name); }
    void CustomEvent(const std::string& name) { SetEvent(name); }
    void CustomEvent(const std::string& status, int level) { SetEvent(status + '_' + std::to_string(level)); }
    void RewardedEvent(const std::string& tag) { SetEvent("Video_" + tag); }

    /// Answers once, in a later frame. With no probe address set, the answer is true.
    void InternetConnection(Callback<bool> answer);

    void LoadScene(const std::string& name);
    void ShowRateUsPopUp();
    void ShowPopUp(const std::string& name, const std::string& heading, const std::string& positive,
                   const std::string& negative, const std::string& instruction, TexturePtr picture);
    void GenerateJason() const;

    bool BlockInGameAds() const { return ConfigData.blockInGameAd || ConfigData.blockAllAds; }
    bool BlockAppOpen() const { return ConfigData.blockAppOpen || ConfigData.blockAllAds || ConfigData.blockAdmob; }
    float adsDelayTotalTime() const { return float(ConfigData.autoAdTime); }
    // The mobile-ads network's unit ids in the block in force, read at each load.
    const std::string& bannerID() const { return ConfigData.bannerID; }
    const std::string& rectID() const { return ConfigData.rectID; }
    const std::string& interstitialID() const { return ConfigData.interstitialID; }
    const std::string& rewardedID() const { return ConfigData.rewardedID; }

private:
    void onWake() override;
    void onStart() override;

    void InitializeAnalytics();
    void CheckRemoteConfigValues();
    void FetchComplete(const std::string& text);
    void SetEvent(const std::string& name);
    template <class Network>
    bool tryRewarded(Network& network);
    template <class Network>
    bool tryInterstitial(Network& network, bool blocked);
    umber::DialogBox& spawnDialog();

    Callback<bool> temp;
    Ref<MobileAdsController> mobileAds;
    Ref<MediationController> mediation;
    bool analyticsInitialized = false;
};

}  // namespace umber
