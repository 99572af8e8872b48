/*
 * Routes the game's ad requests to the mediation or the mobile-ads controller, under the switches
 * held in ConfigData. A rewarded request stores its answer in temp, tries mediation and then
 * mobile ads, and ends in ActionCallBack, which the networks or NoVideo call. Both controllers are
 * found on waking and started in onStart, before the remote switches are requested. The same
 * object also passes on analytics events, probes the internet connection and spawns dialogs and
 * the loading screen under CanvasObj.
 */
#include "game/services/ads_manager.h"

#include "backends/analytics/analytics.h"
#include "backends/deployment.h"
#include "backends/later_frame.h"
#include "backends/remote/remote_values.h"
#include "engine/device/device.h"
#include "engine/log/log.h"
#include "engine/net/web.h"
#include "engine/storage/prefs.h"
#include "game/core/flow/classic_loading.h"
#include "game/core/state/persistent_service.h"
#include "game/services/ads/mediation_controller.h"
#include "game/services/ads/mobile_ads_controller.h"
#include "game/services/prompts/dialog_box.h"

namespace umber {

void AdsManager::onWake() {
    if (!becomePersistentInstance(Instance, *this)) return;
    mobileAds = require<MobileAdsController>();
    mediation = require<MediationController>();
}

// The remote values are requested only after both networks have been started, so early loads may
// still use the unit ids that ConfigData already holds.
void AdsManager::onStart() {
    mediation->OnStart();
    mobileAds->OnStart();
    InitializeAnalytics();
}

void AdsManager::InitializeAnalytics() {
    CheckRemoteConfigValues();
    Analytics& analytics = require<Analytics>();
    analytics.collects = true;
    log::debug("Set user properties.");
    analytics.userProperties["sign_up_method"] = "device";
    analytics.userId = device::uniqueId();
    analytics.sessionTimeout = std::chrono::minutes(30);
    // Set last, because SetEvent tests it: no event goes out through SetEvent before the user id
    // and the 30-minute session timeout are in place.
    analyticsInitialized = true;
}

void AdsManager::CheckRemoteConfigValues() {
    fetchConfigData(require<RemoteValues>(), {*this, &AdsManager::FetchComplete});
}
void AdsManager::FetchComplete(const std::string& text) {
    // Text that fromJson cannot turn into a block leaves the switches and unit ids in force as
    // they were.
    ConfigData = AdSwitches::fromJson(text).value_or(ConfigData);
}
void AdsManager::GenerateJason() const {
    log::info("{}", ConfigData.toJson());
}

void AdsManager::SetEvent(const std::string& name) {
    if (analyticsInitialized) require<Analytics>().logEvent(name);
}

template <class Network>
bool AdsManager::tryRewarded(Network& network) {
    if (!network.HasRewarded()) return false;
    // Must be set before the show, because the ad itself can change the app state, and
    // OnAppStateChanged would then open an app-open ad on top. True from this method means that a
    // show was requested, not that a reward was earned.
    IsAdShow = true;
    network.ShowRewarded();
    return true;
}

// A video is served by whichever network has one, even if that network's interstitials are switched off.
void AdsManager::Rewarded(Callback<bool> answer) {
    // Stored before any check, since NoVideo also answers through temp.
    temp = std::move(answer);
    if (ConfigData.blockAllAds) return NoVideo();
    // The tests stop at the first network that has a video, so mobile ads is asked only when
    // mediation has none, and NoVideo runs only when both fail. Asking mobile ads in vain still
    // starts a load for next time.
    if (!tryRewarded(*mediation) && !tryRewarded(*mobileAds)) NoVideo();
    log::debug("rewarded");
}

void AdsManager::Rewarded(Callback<> granted) {
    Rewarded(Callback<bool>(*this, [granted](bool earned) {
        if (earned) granted();
    }));
}

void AdsManager::ActionCallBack(bool earned) {
    temp(earned);
    if (earned) CustomEvent("RV_Completed");
}

void AdsManager::NoVideo() {
    device::toast("No video is ready just now. Try again in a moment.");
    ActionCallBack(false);
}

template <class Network>
bool AdsManager::tryInterstitial(Network& network, bool blocked) {
    // The switch is tested first, so a blocked network is not even asked; for mobile ads, asking
    // could start a load.
    if (blocked || !network.HasInterstitial()) return false;
    IsAdShow = true;
    network.ShowInterstitial();
    // The countdown restarts only when a show was requested. With autoAdTime at 60 it goes back to
    // 60, while a request that no network could serve leaves it running.
    timeAdsDelay = adsDelayTotalTime();
    return true;
}

void AdsManager::Intersitial() {
    if (ConfigData.blockAllAds) return;
    if (!tryInterstitial(*mediation, ConfigData.blockMediation)) tryInterstitial(*mobileAds, ConfigData.blockAdmob);
    log::debug("Interstitial");
}

// The same as Intersitial with the order of the networks reversed; each keeps its own switch.
void AdsManager::IntersitialMobileAdsFirst() {
    if (ConfigData.blockAllAds) return;
    if (!tryInterstitial(*mobileAds, ConfigData.blockAdmob)) tryInterstitial(*mediation, ConfigData.blockMediation);
    log::debug("Interstitial");
}

void AdsManager::Banner(bool shown) {
    if (!ConfigData.blockBanner && !ConfigData.blockAllAds) mediation->Banner(shown);
}

void AdsManager::RectBanner(bool shown) {
    if (!ConfigData.blockRect && !ConfigData.blockAllAds) shown ? mobileAds->ShowRect() : mobileAds->HideRect();
}

void AdsManager::InternetConnection(Callback<bool> answer) {
    // Put off to a later frame so that the caller gets its answer after this call returns, just as
    // with a real probe.
    if (deployment().probeUrl.empty()) return inLaterFrame(*this, [answer] { answer(true); });
    // The page must come, and then the device must also say that some network is up.
    web::get(deployment().probeUrl, {*this, [answer](const WebResponse& response) {
                                         if (!response.ok())
                                             log::warning("The internet probe failed: {}", response.error);
                                         // Both must hold: a page that arrives while hasNetwork
                                         // says false still gives the answer false.
                                         answer(response.ok() && device::hasNetwork());
                                     }});
}

void AdsManager::LoadScene(const std::string& name) {
    // The namespace is spelled out because the Template member Loading hides the class of that
    // name. spawnDialog does the same for DialogBox.
    instantiate(Loading, CanvasObj.get()).require<umber::Loading>().LoadScene(name);
}

DialogBox& AdsManager::spawnDialog() {
    return instantiate(DialogBox, CanvasObj.get()).require<umber::DialogBox>();
}

void AdsManager::ShowRateUsPopUp() {
    // DialogBox::PositiveButtonCallBack stores this value for a dialog named "RateUsPopUp", so the
    // key, the value and that name must match in both places.
    if (prefs::getString("RateUsClicked") == "true")
        return log::debug("User has rated this app, No need to show this pop up any more");
    spawnDialog().SetPopUpDetails("RateUsPopUp", "Will you Rate Us?", "Yes", "No",
                                  "You might have liked our game, tap on YES and give us a review.", nullptr, "");
}

void AdsManager::ShowPopUp(const std::string& name, const std::string& heading, const std::string& positive,
                           const std::string& negative, const std::string& instruction, TexturePtr picture) {
    // An empty instruction wins over everything else: with a negative caption of "No" but no
    // instruction, the dialog gets one button and the caption is ignored.
    if (instruction.empty())
        spawnDialog().SetPopUpDetails(name, heading, positive, picture);
    else if (negative.empty())
        spawnDialog().SetPopUpDetails(name, heading, positive, instruction, picture);
    else
        spawnDialog().SetPopUpDetails(name, heading, positive, negative, instruction, picture, "");
}

}  // namespace umber
