/*
 * Draws the two reward panels and passes their clicks on to DailyRewards and TimedRewards, which
 * hold the real state. The daily panel redraws itself as a whole in UpdateUI, after
 * initialisation, after its clicks and when the countdown in onFrame runs out. The timed panel
 * follows the onCanClaim event instead and polls the timer for its clock. Both subscribe in
 * onEnable and unsubscribe in onDisable, so on enabling they also read the current state to catch
 * up with events they were not there for.
 */
#include "game/shop/rewards_panels.h"

#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "game/shop/timed_rewards.h"

namespace umber {
namespace {

// Fractions of a second are cut off, and the hours wrap at 24: 3725 s reads 01:02:05, and 25 hours
// read 01:00:00. Both callers pass only spans above zero.
std::string clockText(Ticks left) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

// An amount below 1 marks a reward that is not counted, so the unit stands alone: 5 and "Gems"
// give "You got 5 Gems!", 0 gives "You got Gems!".
std::string gotText(int amount, const std::string& unit) {
    return amount >= 1 ? fmt::format("You got {} {}!", amount, unit) : fmt::format("You got {}!", unit);
}

}  // namespace

// Reads day, reward and unit, so they must be filled in first, as DailyRewardsInterface::onStart
// does.
void DailyRewardUI::Initialize() {
    if (textDay) textDay->setText(fmt::format("Day {}", day));
    if (textReward)
        textReward->setText(reward >= 1 ? (showRewardName ? fmt::format("{} {}", reward, unit) : std::to_string(reward))
                                        : unit);
}

// Claimed and available days share colorClaim; only the two marks tell them apart.
void DailyRewardUI::Refresh() {
    if (imageRewardBackground)
        imageRewardBackground->color = state == DailyRewardState::UNCLAIMED_UNAVAILABLE ? colorUnclaimed : colorClaim;
    if (claimedMark) claimedMark->setActive(state == DailyRewardState::CLAIMED);
    if (availableMark) availableMark->setActive(state == DailyRewardState::UNCLAIMED_AVAILABLE);
}

void DailyRewardsInterface::onStart() {
    DailyRewards* rewards = DailyRewards::instance.get();
    if (!rewards) return;
    for (std::size_t i = 0; i < dailyRewardsUI.size() && i < rewards->rewards.size(); ++i) {
        DailyRewardUI& tile = *dailyRewardsUI[i];
        // Days count from 1, which leaves 0 in availableReward free to mean that nothing can be
        // claimed.
        tile.day = int(i) + 1;
        tile.reward = rewards->rewards[i].reward;
        tile.unit = rewards->rewards[i].unit;
        tile.Initialize();
    }
    if (rewards->isInitialized) UpdateUI();
}

void DailyRewardsInterface::onEnable() {
    DailyRewards::onClaimPrize.subscribe(*this, &DailyRewardsInterface::claimed);
    DailyRewards::onInitialize.subscribe(*this, &DailyRewardsInterface::initialized);
    if (DailyRewards::instance && DailyRewards::instance->isInitialized) UpdateUI();
}

void DailyRewardsInterface::onDisable() {
    DailyRewards::onClaimPrize.unsubscribe(*this);
    DailyRewards::onInitialize.unsubscribe(*this);
}

void DailyRewardsInterface::initialized(bool error, const std::string&) {
    if (!error) UpdateUI();
}

void DailyRewardsInterface::UpdateUI() {
    DailyRewards& rewards = *DailyRewards::instance;
    rewards.CheckRewards();
    const bool available = rewards.availableReward > 0;
    for (const Ref<DailyRewardUI>& tile : dailyRewardsUI) {
        using State = DailyRewardUI::DailyRewardState;
        // With availableReward 4 and lastReward 3, days 1 to 3 are claimed, day 4 is available and
        // later ones are not. The available test comes first, so it wins for a day that would pass
        // both.
        tile->state = tile->day == rewards.availableReward ? State::UNCLAIMED_AVAILABLE
                      : tile->day <= rewards.lastReward    ? State::CLAIMED
                                                           : State::UNCLAIMED_UNAVAILABLE;
        tile->Refresh();
    }
    buttonClaim->object().setActive(available);
    buttonClaim->setInteractable(available);
    if (available && textTimeDue) textTimeDue->setText("You can claim your reward!");
    readyToClaim = available;
}

void DailyRewardsInterface::onFrame() {
    DailyRewards* rewards = DailyRewards::instance.get();
    if (readyToClaim || !rewards || !rewards->isInitialized) return;
    // The wait runs 24 hours from the last claim: 23 hours after it, the label reads 01:00:00.
    const Ticks left = rewards->lastRewardTime + std::chrono::hours(24) - rewards->now;
    if (left > Ticks{}) {
        if (textTimeDue) textTimeDue->setText(fmt::format("Come back in {} for your next reward", clockText(left)));
        return;
    }
    // UpdateUI replaces this with whether a day can really be claimed; if none can, the next frame
    // checks again.
    readyToClaim = true;
    UpdateUI();
}

// The text and the popup come from claimed(), which listens to onClaimPrize; this method only
// redraws the tiles and the button.
void DailyRewardsInterface::OnClaimClick() {
    if (!DailyRewards::instance) return;
    DailyRewards::instance->ClaimPrize();
    readyToClaim = false;
    UpdateUI();
}

void DailyRewardsInterface::claimed(int day) {
    const Reward& reward = DailyRewards::instance->GetReward(day);
    if (textReward) textReward->setText(gotText(reward.reward, reward.unit));
    if (panelReward) panelReward->show();
}

void DailyRewardsInterface::OnResetClick() {
    DailyRewards::instance->Reset();
    DailyRewards::instance->lastRewardTime = {};
    readyToClaim = false;
    UpdateUI();
}

// Moves the panel's idea of the present forward in place of waiting, then redraws at once.
void DailyRewardsInterface::OnAdvanceDayClick() {
    DailyRewards::instance->now = DailyRewards::instance->now + std::chrono::hours(24);
    UpdateUI();
}

void DailyRewardsInterface::OnAdvanceHourClick() {
    DailyRewards::instance->now = DailyRewards::instance->now + std::chrono::hours(1);
    UpdateUI();
}

void TimedRewardsInterface::onStart() {
    if (panelAvailableRewards) panelAvailableRewards->hide();
    buttonClaim->setInteractable(TimedRewards::instance && TimedRewards::instance->canClaim);
}

void TimedRewardsInterface::onEnable() {
    TimedRewards::onCanClaim.subscribe(*this, [this] {
        buttonClaim->setInteractable(true);
        if (textInfo) textInfo->setText("Reward Ready!");
    });
    if (TimedRewards::instance && TimedRewards::instance->canClaim) {
        buttonClaim->setInteractable(true);
        if (textInfo) textInfo->setText("Reward Ready!");
    }
}

void TimedRewardsInterface::onDisable() {
    TimedRewards::onCanClaim.unsubscribe(*this);
}

void TimedRewardsInterface::onFrame() {
    TimedRewards* rewards = TimedRewards::instance.get();
    // Once the reward can be claimed, the "Reward Ready!" text must stay, so the clock stops
    // writing to the label.
    if (!rewards || !rewards->timing || rewards->canClaim) return;
    if (rewards->timer > Ticks{} && textInfo) textInfo->setText(clockText(rewards->timer));
}

void TimedRewardsInterface::OnClaimClick() {
    TimedRewards* rewards = TimedRewards::instance.get();
    if (!rewards || !rewards->canClaim) return;
    // Locked at the first click, so a second one cannot come in while the player is choosing. A
    // single reward needs no choice and is claimed directly.
    buttonClaim->setInteractable(false);
    if (rewards->rewards.size() == 1) return OnClaimIndex(0);
    if (panelAvailableRewards) panelAvailableRewards->show();
}

void TimedRewardsInterface::OnClaimIndex(int index) {
    TimedRewards* rewards = TimedRewards::instance.get();
    // Checked again here, since this can be reached from the choice panel some time after
    // OnClaimClick made its own check.
    if (!rewards || !rewards->canClaim || index < 0 || index >= std::ssize(rewards->rewards)) return;
    if (panelAvailableRewards) panelAvailableRewards->hide();
    const Reward& reward = rewards->GetReward(index);
    if (textReward) textReward->setText(gotText(reward.reward, reward.unit));
    if (panelReward) panelReward->show();
    rewards->ClaimReward(index);
}

void TimedRewardsInterface::OnResetClick() {
    TimedRewards::instance->Reset();
    buttonClaim->setInteractable(true);
}

}  // namespace umber
