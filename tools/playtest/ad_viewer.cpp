/*
 * Turns a habit into an ad stock and two closing flags, then applies them whenever act() runs: it
 * looks up the ad stage once AdsManager exists, sets the stock and closes the ad playing if the
 * habit allows.
 */
#include "ad_viewer.h"

#include "fingers.h"
#include "game/services/ads_manager.h"
#include "on_screen.h"
#include "words.h"

namespace umber::playtest {

void AdViewer::setHabit(const std::string& habit) {
    using Stock = AdStage::VideoStock;
    constexpr std::string_view kHabits[] = {"reward", "close", "fail", "none", "manual"};
    if (std::ranges::count(kHabits, habit) == 0) fail("expected reward, close, fail, none or manual");
    stock_ = habit == "fail" ? Stock::Broken : habit == "none" ? Stock::Empty : Stock::Playable;
    closesVideos_ = habit == "close";
    closesOthers_ = habit != "manual";
}

void AdViewer::act(Fingers& fingers) {
    if (!stage_ && AdsManager::Instance) stage_ = AdsManager::Instance->get<AdStage>();
    if (!stage_) return;
    stage_->videoStock = stock_;
    const std::optional<AdFormat> playing = stage_->playing();
    // Rewarded videos are closed only under "close"; the other formats are closed under each habit
    // but "manual".
    if (!playing || !(playing == AdFormat::Rewarded ? closesVideos_ : closesOthers_)) return;
    if (const auto close = findReachable("btnCloseAd")) {
        fingers.press("the ad", close->area.center());
        fingers.release("the ad");
    }
}

}  // namespace umber::playtest
