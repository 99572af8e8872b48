/*
 * Declares the tile for one day and the panels for daily and timed rewards. They hold handles to
 * widgets and a little display state; DailyRewardsInterface fills in its tiles and has them redraw
 * themselves.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphics.h"

namespace umber {

namespace ui {
class Button;
class Label;
class Picture;
}  // namespace ui

/// One day of the daily rewards.
class DailyRewardUI : public Component {
public:
    // UpdateUI works this out afresh for each tile, and Refresh turns it into a colour and marks.
    enum class DailyRewardState { UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, CLAIMED };

    bool showRewardName = true;
    Ref<ui::Label> textDay, textReward;
    Ref<ui::Picture> imageRewardBackground, imageReward;
    Color colorClaim = kWhite, colorUnclaimed = kWhite;
    Ref<Object> claimedMark, availableMark;
    int day = 0;
    // Below 1, the tile shows the unit alone without a number.
    int reward = 0;
    std::string unit;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

    void Initialize();
    void Refresh();
};

/// The daily rewards panel.
class DailyRewardsInterface : public Component {
public:
    Ref<Object> DailyRewardPanel, panelReward;
    Ref<ui::Label> textReward, textTimeDue;
    Ref<ui::Button> buttonClaim, buttonClose, buttonCloseReward;
    std::vector<Ref<DailyRewardUI>> dailyRewardsUI;
    // While true, onFrame leaves the countdown alone; UpdateUI sets it to whether a day can be
    // claimed.
    bool readyToClaim = false;

    void UpdateUI();
    void OnClaimClick();
    void OnResetClick();
    void OnAdvanceDayClick();
    void OnAdvanceHourClick();

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void initialized(bool error, const std::string& message);
    void claimed(int day);
};

/// The timed reward panel.
class TimedRewardsInterface : public Component {
public:
    Ref<Object> panelReward;
    Ref<ui::Button> buttonClaim, buttonCloseReward;
    Ref<ui::Label> textInfo, textReward;
    Ref<Object> panelAvailableRewards;

    void OnClaimClick();
    // Counts from 0 in the list of timed rewards; an index outside it is ignored.
    void OnClaimIndex(int index);
    void OnResetClick();

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
};

}  // namespace umber
