#pragma once

#include "backends/consent/consent_service.h"

namespace umber {

/// Gathers the player's consent through the consent service on its object.
class AdsConsent : public Component {
public:
    bool CanRequestAds() const { return require<ConsentService>().canRequestAds(); }
    /// Shows the form if no answer is stored.
    void GatherConsent(ConsentService::Done done);
    void ShowPrivacyOptionsForm(ConsentService::Done done);
    void ResetConsentInformation() { require<ConsentService>().reset(); }

private:
    ConsentService::Done alsoReporting(ConsentService::Done done);
    static void UpdateErrorPopup(const std::string& message);
};

}  // namespace umber
