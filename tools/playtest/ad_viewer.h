#pragma once

#include "backends/ads/ad_stage.h"

namespace umber::playtest {

class Fingers;

/// Deals with full-screen ads as a player would, whatever line of the script is running.
class AdViewer {
public:
    /// "reward", "close", "fail" or "none" for what videos do; "manual" leaves every ad to the script.
    void setHabit(const std::string& habit);
    void act(Fingers& fingers);

private:
    Ref<AdStage> stage_;
    AdStage::VideoStock stock_ = AdStage::VideoStock::Playable;
    bool closesVideos_ = false;
    bool closesOthers_ = true;
};

}  // namespace umber::playtest
