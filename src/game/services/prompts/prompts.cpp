#include "game/services/prompts/prompts.h"

#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "game/services/ads_manager.h"
#include "game/services/links.h"

namespace umber {

void PrivacyPolicy::onWake() {
    const bool accepted = prefs::getString("PPAccepted", "No") != "No";
    ppPanel->setActive(!accepted);
    switchScene->setActive(accepted);
}

void PrivacyPolicy::PrivacyPolicyAccepted() {
    ppPanel->hide();
    prefs::setString("PPAccepted", "Yes");
}

void PrivacyPolicy::PP() {
    links::open(ppLink);
}

void InternetDialog::OnTryAgain() {
    AdsManager::Instance->InternetConnection({*this, [this](bool online) {
                                                  if (online)
                                                      object().hide();
                                                  else if (isRunning())
                                                      time::setScale(kFrozenScale);
                                              }});
}

void ToastView::onWake() {
    device::toastRequested().subscribe(*this, [this](const std::string& notice) {
        stopRoutines();
        startRoutine(present(notice));
    });
}

Routine ToastView::present(std::string notice) {
    text->setText(notice);
    plate->show();
    co_await realSeconds(duration);
    plate->hide();
}

}  // namespace umber
