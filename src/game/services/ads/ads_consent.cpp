/*
 * Passes consent requests to the ConsentService on the same object, wrapping each caller's
 * callback so that errors are logged too. Gathering updates the consent information first and
 * considers the form only afterwards.
 */
#include "game/services/ads/ads_consent.h"

#include "engine/log/log.h"
#include "game/services/ads/mobile_ads_controller.h"

namespace umber {

void AdsConsent::GatherConsent(ConsentService::Done done) {
    log::debug("Gathering consent.");
    const auto afterUpdate = [this, done = alsoReporting(std::move(done))](const std::string& error) {
        // A failed update and permission already in place both finish here without a form; in the
        // second case done receives an empty string.
        if (!error.empty() || CanRequestAds()) return done(error);
        require<ConsentService>().showFormIfRequired(done);
    };
    require<ConsentService>().update(MobileAdsController::TestDeviceIds(), {*this, afterUpdate});
}

void AdsConsent::ShowPrivacyOptionsForm(ConsentService::Done done) {
    log::debug("Showing privacy options form.");
    require<ConsentService>().showPrivacyOptions(alsoReporting(std::move(done)));
}

ConsentService::Done AdsConsent::alsoReporting(ConsentService::Done done) {
    // The caller hears the result first, then a non-empty error is logged.
    return {*this, [done](const std::string& error) {
                done(error);
                UpdateErrorPopup(error);
            }};
}

void AdsConsent::UpdateErrorPopup(const std::string& message) {
    if (!message.empty()) log::warning("Consent:{}", message);
}

}  // namespace umber
