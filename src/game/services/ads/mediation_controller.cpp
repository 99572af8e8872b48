/*
 * Starts a mediation network, schedules the first loads and shows what is ready, while the
 * network's notices return through hear() to fetch the next ad and report a video's outcome to
 * AdsManager. The component must be enabled before OnStart, since onEnable obtains the network
 * that the other methods use.
 */
#include "game/services/ads/mediation_controller.h"

#include "engine/log/log.h"
#include "game/services/ads_manager.h"

namespace umber {

void MediationController::onEnable() {
    network_ = require<MediationNetwork>();
    network_->initialized.subscribe(*this, [] { log::debug("The mediation network is initialised"); });
    network_->notices.subscribe(*this, &MediationController::hear);
}

void MediationController::onDisable() {
    if (!network_) return;
    network_->initialized.unsubscribe(*this);
    network_->notices.unsubscribe(*this);
}

void MediationController::OnStart() {
    log::debug("Validating the mediation network's integration");
    network_->validateIntegration();
    log::debug("Mediation network: {}", network_->version());
    network_->initialize(mediationAppKey);
    // These calls only schedule loads, 0.5 s ahead for the interstitial and the video and 0.8 s
    // for the banner, so none is made within the call that initialises the network.
    RequestInterstitial();
    RequestRewarded();
    RequestBanner();
}

Routine MediationController::loadAfter(AdFormat format, float delay) {
    co_await seconds(delay);
    ad(format).load();
}

bool MediationController::has(AdFormat format) {
    if (ad(format).canShow()) return true;
    // A miss starts a load so that a later request can succeed; a show() that finds nothing ready
    // is dropped, not queued.
    ad(format).load();
    return false;
}

void MediationController::show(AdFormat format) {
    if (has(format)) ad(format).show();
}

void MediationController::Banner(bool shown) {
    shown ? ad(AdFormat::TopBanner).show() : ad(AdFormat::TopBanner).hide();
}

void MediationController::hear(const AdNotice& notice) {
    const AdEvent event = notice.event;
    if (event == AdEvent::Impression) log::debug("Mediation impression: {}", notice.detail);
    if (event == AdEvent::Paid) log::debug("Mediation impression revenue: {} {}", notice.amount, notice.detail);
    if (notice.format == AdFormat::Rewarded) hearRewarded(event);
    // Opened counts as well, so the next interstitial is requested while this one is up. The delay
    // in RequestInterstitial spaces out retries after a failed load.
    if (notice.format == AdFormat::Interstitial &&
        (event == AdEvent::LoadFailed || event == AdEvent::Opened || event == AdEvent::Closed))
        RequestInterstitial();
}

void MediationController::hearRewarded(AdEvent event) {
    if (event == AdEvent::Reward) {
        // An exception from the reward's callback is stopped here so that it does not escape into
        // the network's notice. It also skips the load, which the Closed notice requests anyway.
        try {
            AdsManager::Instance->ActionCallBack(true);
            ad(AdFormat::Rewarded).load();
        } catch (const std::exception&) {
            log::error("Reward not given");
        }
    }
    if (event == AdEvent::FailedToOpen || event == AdEvent::Closed) ad(AdFormat::Rewarded).load();
    if (event == AdEvent::FailedToOpen) AdsManager::Instance->NoVideo();
}

}  // namespace umber
