/*
 * Panels and notices that come up over the game: a policy gate, a retry for a lost connection and
 * a short toast. The gate reads one preference as it wakes, and accepting writes it. The toast's
 * timer, its frame check and a change of scene all end it through dismiss, which does nothing when
 * no notice is up.
 */
#include "game/services/prompts/prompts.h"

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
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

// The answer may come after the panel has gone, so a failure slows the clock only while the
// component still runs; onDisable would not come again to undo it.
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
        // Ends the last notice's timer, which would otherwise put this one away early.
        stopRoutines();
        startRoutine(present(notice));
    });
}

void ToastView::onFrame() {
    if (!showing_) return;
    if (&scenes::active() != scene_) return dismiss();
    if (!std::exchange(armed_, true)) return;
    for (const FingerEvent& event : input::fingerEvents())
        if (event.phase == FingerEvent::Phase::Down) return dismiss();
}

Routine ToastView::present(std::string notice) {
    text->setText(notice);
    plate->show();
    showing_ = true;
    armed_ = false;
    scene_ = &scenes::active();
    co_await realSeconds(duration);
    dismiss();
}

void ToastView::dismiss() {
    if (!std::exchange(showing_, false)) return;
    stopRoutines();
    plate->hide();
}

}  // namespace umber
