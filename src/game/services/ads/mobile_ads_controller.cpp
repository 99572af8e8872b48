/*
 * Runs the mobile-ads network from consent to display. OnStart gathers consent, consent leads to
 * InitializeMobileAds, and once that succeeds the first interstitial and rewarded ad are loaded.
 * Ads live in ads_ under their format, and their notices come back to hear(), which logs them,
 * passes rewards to AdsManager and loads the next full-screen ad. load() replaces the ad object,
 * while the two views keep theirs until it is dropped. Unit ids other than the app-open one come
 * from AdsManager::Instance, so that must be set before such an ad is created.
 */
#include "game/services/ads/mobile_ads_controller.h"

#include "backends/deployment.h"
#include "engine/log/log.h"
#include "game/services/ads/ads_consent.h"
#include "game/services/ads_manager.h"
#include "game/services/trimmed.h"

namespace umber {
namespace {

/// How the log names an ad: at the head of a line, and after a verb.
struct Wording {
    const char* subject;
    const char* object;
    bool isView;
};

// The default case covers the bottom banner. isView parts the two views from the full-screen
// formats, and hear() relies on it to decide whether to reload. The pointers lead to string
// literals, so a returned Wording stays valid for the whole run.
Wording wordingOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return {"Interstitial ad", "interstitial ad", false};
        case AdFormat::Rewarded: return {"Rewarded ad", "rewarded ad", false};
        case AdFormat::AppOpen: return {"App open ad", "app open ad", false};
        case AdFormat::Rectangle: return {"rect view", "rect view", true};
        default: return {"Banner view", "banner view", true};
    }
}

void logNotice(const AdNotice& notice) {
    const auto [ad, unused, isView] = wordingOf(notice.format);
    const std::string& detail = notice.detail;
    switch (notice.event) {
        // A view outlives the ads shown in it, so its text differs: "rect view loaded an ad with
        // response : ..." against "Rewarded ad loaded with response : ...".
        case AdEvent::Loaded: return log::debug("{} loaded {}with response : {}", ad, isView ? "an ad " : "", detail);
        case AdEvent::LoadFailed: return log::error("{} failed to load an ad with error : {}", ad, detail);
        case AdEvent::Opened: return log::debug("{} full screen content opened.", ad);
        case AdEvent::FailedToOpen:
            return log::error("{} failed to open full screen content with error : {}", ad, detail);
        case AdEvent::Impression: return log::debug("{} recorded an impression.", ad);
        case AdEvent::Paid: return log::debug("{} paid {} {}.", isView ? "Banner view" : ad, notice.amount, detail);
        case AdEvent::Clicked: return log::debug("{} was clicked.", ad);
        case AdEvent::Reward: return log::debug("{} granted a reward: {} {}", ad, notice.amount, detail);
        case AdEvent::Closed: return log::debug("{} full screen content closed.", ad);
    }
}

}  // namespace

std::vector<std::string> MobileAdsController::TestDeviceIds() {
    return {"SIMULATOR", deployment().testDeviceId};
}

void MobileAdsController::onWake() {
    device::appStateChanged().subscribe(*this, &MobileAdsController::OnAppStateChanged);
}

// If consent already allows ads, the network starts without waiting for the consent flow. That
// flow still runs, and its callback may call InitializeMobileAds a second time, which the guard
// there turns away.
void MobileAdsController::OnStart() {
    if (_consentController->CanRequestAds()) InitializeMobileAds();
    InitializeMobileAdsConsent();
}

void MobileAdsController::InitializeMobileAdsConsent() {
    log::debug("Gathering consent for the mobile-ads network");
    _consentController->GatherConsent({*this, [this](const std::string& error) {
                                           if (error.empty())
                                               log::debug("Consent is updated; ads may be requested: {}",
                                                          _consentController->CanRequestAds());
                                           else
                                               log::error("Failed to gather consent with error: {}", error);
                                           // Tested whatever the error says: a failed update does
                                           // not stop ads as long as CanRequestAds answers true.
                                           if (_consentController->CanRequestAds()) InitializeMobileAds();
                                       }});
}

void MobileAdsController::InitializeMobileAds() {
    // Tests for a value, not for true. False means that a start is under way, so a second call
    // returns during the start as well as after it.
    if (_isInitialized.has_value()) return;
    _isInitialized = false;
    log::debug("The mobile-ads network is initializing");
    require<MobileAdsNetwork>().initialize(TestDeviceIds(), {*this, &MobileAdsController::finishInitialization});
}

void MobileAdsController::finishInitialization(const MobileAdsNetwork::Status& status) {
    if (!status) {
        // Back to none, so that a later InitializeMobileAds can try again; left at false, the
        // guard there would refuse it.
        _isInitialized.reset();
        return log::error("The mobile-ads network failed to initialise");
    }
    for (const auto& [name, state] : *status) log::debug("Adapter {} is {}", name, state);
    log::debug("The mobile-ads network is initialised");
    _isInitialized = true;
    LoadInterstitial();
    LoadRewarded();
}

void MobileAdsController::OpenAdInspector() {
    log::debug("Opening ad Inspector.");
    require<MobileAdsNetwork>().openInspector(
        {*this, [](const std::string& error) {
             error.empty() ? log::debug("Ad Inspector opened successfully.")
                           : log::warning("Ad Inspector failed to open with error: {}", error);
         }});
}

void MobileAdsController::OpenPrivacyOptions() {
    _consentController->ShowPrivacyOptionsForm(
        {*this, [](const std::string& error) {
             error.empty() ? log::debug("Privacy form opened successfully.")
                           : log::error("Failed to show consent privacy form with error: {}", error);
         }});
}

const std::string& MobileAdsController::BannerID() {
    return AdsManager::Instance->bannerID();
}
const std::string& MobileAdsController::RectID() {
    return AdsManager::Instance->rectID();
}
const std::string& MobileAdsController::InterstitialID() {
    return AdsManager::Instance->interstitialID();
}
const std::string& MobileAdsController::RewardedID() {
    return AdsManager::Instance->rewardedID();
}

// Called when an ad object is created. A full-screen format therefore takes up a changed id at its
// next load, but a view keeps its old id until it is dropped and created again.
std::string MobileAdsController::unitIdOf(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial: return InterstitialID();
        case AdFormat::Rewarded: return RewardedID();
        case AdFormat::AppOpen: return AppOpenID;
        case AdFormat::Rectangle: return RectID();
        default: return BannerID();
    }
}

// The id is trimmed, so one made only of spaces counts as missing. ads_ then gets no entry, and
// callers must check the result before they use at(), which throws for an absent key.
bool MobileAdsController::create(AdFormat format) {
    const std::string unitId = trimmed(unitIdOf(format));
    if (unitId.empty())
        logNotice({format, AdEvent::LoadFailed, "it has no unit id"});
    else
        ads_[format] = require<MobileAdsNetwork>().createAd(format, unitId, {*this, &MobileAdsController::hear});
    return !unitId.empty();
}

void MobileAdsController::drop(AdFormat format) {
    // erase returns 0 or 1 for a map, so the line is logged only if an ad was held. Erasing the
    // unique_ptr destroys the ad.
    if (ads_.erase(format)) log::debug("Destroying {}.", wordingOf(format).object);
}

void MobileAdsController::load(AdFormat format) {
    drop(format);
    log::debug("Loading {}.", wordingOf(format).object);
    if (create(format)) ads_.at(format)->load();
}

// True guarantees an entry in ads_, which showFullScreen relies on. Otherwise an ad that exists
// but cannot be shown is dropped and replaced, so asking can change state.
bool MobileAdsController::has(AdFormat format) {
    if (ads_.contains(format) && ads_.at(format)->canShow()) return true;
    load(format);
    return false;
}

void MobileAdsController::showFullScreen(AdFormat format) {
    // The load that has() starts does not lead to a show when it ends; the caller must ask again.
    if (!has(format)) return;
    log::debug("Showing {}.", wordingOf(format).object);
    ads_.at(format)->show();
}

void MobileAdsController::ShowAppOpen() {
    if (AdsManager::Instance->BlockAppOpen()) return;
    // An ad loaded at 10:00 expires at 14:00: at 13:59 it may still be shown, while at 14:00 the
    // comparison fails and a new one is loaded in its place.
    wall_clock::localNow() < _expireTime ? showFullScreen(AdFormat::AppOpen) : LoadAppOpen();
}

void MobileAdsController::loadView(AdFormat format) {
    // Later calls load new content into the same view. If the unit id is missing, no entry is made
    // and the next call tries to create the view again.
    if (!ads_.contains(format)) {
        log::debug("Creating {}.", wordingOf(format).object);
        if (!create(format)) return;
        log::debug("{} view created.", format == AdFormat::Rectangle ? "Rect" : "Banner");
    }
    log::debug("Loading banner ad.");
    ads_.at(format)->load();
}

void MobileAdsController::showView(AdFormat format) {
    if (!ads_.contains(format)) return loadView(format);
    log::debug("Showing {}.", wordingOf(format).object);
    ads_.at(format)->show();
}

void MobileAdsController::hideView(AdFormat format) {
    if (!ads_.contains(format)) return;
    log::debug("Hiding {}.", wordingOf(format).object);
    ads_.at(format)->hide();
}

void MobileAdsController::hear(const AdNotice& notice) {
    logNotice(notice);
    const AdEvent event = notice.event;
    if (wordingOf(notice.format).isView) return;
    // The lifetime runs from the moment the ad arrives, not from the request for it.
    if (event == AdEvent::Loaded && notice.format == AdFormat::AppOpen) _expireTime = wall_clock::localNow() + TIMEOUT;
    if (event == AdEvent::Reward) AdsManager::Instance->ActionCallBack(true);
    // LoadFailed is left out, so a failure does not set off an endless chain of loads. The next
    // has() or Load call tries again.
    if (event == AdEvent::Reward || event == AdEvent::Closed || event == AdEvent::FailedToOpen) load(notice.format);
}

void MobileAdsController::OnAppStateChanged(AppState state) {
    log::debug("App State changed to : {}", state == AppState::Foreground ? "Foreground" : "Background");
    // The exchange comes first, so any state change clears the flag, even one to the background.
    // With IsAdShow true, this change shows no app-open ad; the next return to the foreground
    // finds false and calls ShowAppOpen.
    if (!std::exchange(AdsManager::Instance->IsAdShow, false) && state == AppState::Foreground) ShowAppOpen();
}

}  // namespace umber
