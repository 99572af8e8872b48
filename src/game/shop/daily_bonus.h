#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/device/wall_clock.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace umber {

class CheckDailyBonuns;
namespace ui {
class Button;
class Label;
}  // namespace ui

/// A moment as stored in the preferences, to the second; nothing for text that is no such moment.
std::string storedMoment(DateTime moment);
std::optional<DateTime> readMoment(std::string_view text);

/// One day of the login calendar.
class DailyBonusReward : public Component {
public:
    enum class RewardType { Cash, DefuseKit, EnergyDrink, FreeSpin, Grenade, Pistol, Health, Sniper };
    enum class State { Locked, Unlocked, Selected };

    Ref<ui::Label> title;
    Ref<ui::Button> button;
    RewardType rewardType = RewardType::Cash;
    Ref<Object> locked, unlocked, selected;

    void set(State state);
    State state() const { return state_; }

private:
    State state_ = State::Locked;
};

/// The calendar panel.
class DailyBonusUiController : public Component {
public:
    std::vector<Ref<DailyBonusReward>> rewardDays;
    Ref<CheckDailyBonuns> refCheckDailyBonus;
    Template CoinsEffect;
    AudioClipPtr CoinSound;
    Ref<AudioSource> audioSource;
    int id = 0;

    /// `day` counts from 1.
    void RewardCollected_Day(int day);
    void ClosePress() { object().hide(); }

private:
    void onWake() override;
};

/// Keeps the calendar's stored state and offers the next day once more than a day has passed since the last one.
class CheckDailyBonuns : public Component {
public:
    static constexpr int kCashReward = 100;
    static constexpr int kCycle = 9;

    Ref<Object> DailyBonus;
    Ref<DailyBonusUiController> refDailyBonusUIController;

    void RewardCollected(DailyBonusReward::RewardType type);
    int CurrentGiftStatus() const;
    void ResetTime();
    void ShowRewardButton();
    void ShowDailyBonusPopUp() {}
    /// The checker has offered the due day in this run.
    bool hasOffered() const { return offered_; }

private:
    void onWake() override;
    void onStart() override;
    void offer();

    bool offered_ = false;
};

}  // namespace umber
