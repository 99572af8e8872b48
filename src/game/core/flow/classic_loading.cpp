/*
 * Loads a scene behind a progress overlay. LoadScene starts the load on hold, and onFrame then
 * fills the bar, asks for the interstitial, releases the hold and removes the overlay.
 */
#include "game/core/flow/classic_loading.h"

#include <fmt/core.h>

#include "backends/ads/ad_stage.h"
#include "engine/scene/scenes.h"
#include "game/services/ads_manager.h"

namespace umber {

void Loading::onStart() {
    // A load already requested through LoadScene takes precedence over the boot scene's own jump
    // to the menu.
    if (!asynchOperation && scenes::active().buildIndex() == 0) LoadScene("MainMenu");
}

void Loading::LoadScene(const std::string& name) {
    ShowAds = name == "Gameplay";
    if (AdStage* stage = findFirst<AdStage>(); stage && ShowAds) stage->getReady(AdFormat::Interstitial);
    asynchOperation = scenes::load(name);
    asynchOperation->setHeld(true);
}

void Loading::onFrame() {
    if (!asynchOperation) return;
    const float progress = asynchOperation->progress();
    LoadingFiller->setFill(progress);
    // Rounds to two decimals: 0.45678 becomes 4568 and is shown as 45.68 %.
    LoadingPercentage->setText(fmt::format("{} %", std::nearbyint(progress * 10000.0) / 100));
    // The exchange clears the flag, so the interstitial is asked for once, on the first frame past
    // half.
    if (progress > 0.5f && std::exchange(ShowAds, false) && AdsManager::Instance) AdsManager::Instance->Intersitial();
    if (progress == 0.9f) asynchOperation->setHeld(false);
    if (asynchOperation->done()) destroy(object());
}

}  // namespace umber
