#pragma once

#include "engine/device/wall_clock.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace umber {

namespace ui {
class Button;
class Label;
}  // namespace ui

struct Reward {
    std::string unit;
    int reward = 0;
    ui::Sprite sprite;
};

/// The moment as the rewards store it: to the second, with seven fraction digits and the offset, and back.
std::string roundTripText(DateTime moment);
std::optional<DateTime> readRoundTrip(std::string_view text);
/// A world clock's answer: {"currentDateTime": "2025-03-03T10:00+01:00", ...}. The time is the clock's own local one.
std::optional<DateTime> parseWorldClock(std::string_view body);

/// What both reward calendars share: "now", from a world clock when one is configured, else from the device.
class RewardsClock : public Component {
public:
    std::string worldClockUrl;
    bool useWorldClockApi = false;
    std::string errorMessage;
    bool isErrorConnect = false;
    DateTime now;
    int maxRetries = 3;
    int connectrionRetries = 0;
    bool isInitialized = false;

protected:
    void onStart() override { startRoutine(InitializeTimer()); }
    void onFrame() override;
    Routine InitializeTimer();
    virtual void ready() = 0;
    virtual void failed() = 0;

private:
    Routine InitializeDate();
};

/// Rewards for days played in a row; a day missed starts the list again.
class DailyRewards : public RewardsClock {
public:
    static inline Ref<DailyRewards> instance;
    static inline Event<bool, std::string> onInitialize;
    static inline Event<int> onClaimPrize;

    std::vector<Reward> rewards;
    DateTime lastRewardTime;
    int availableReward = 0;
    int lastReward = 0;
    bool keepOpen = true;

    void CheckRewards();
    void ClaimPrize();
    const Reward& GetReward(int day) const { return rewards.at(std::size_t(day - 1)); }
    void Reset();

private:
    void onWake() override { instance = this; }
    void ready() override;
    void failed() override { onInitialize(true, errorMessage); }
};

/// A reward that comes back a fixed time after it was claimed.
class TimedRewards : public RewardsClock {
public:
    static inline Ref<TimedRewards> instance;
    static inline Event<bool, std::string> onInitialize;
    static inline Event<> onCanClaim;
    static inline Event<int> onClaimPrize;

    DateTime lastRewardTime;
    Ticks timer{};
    float maxTime = 3600;
    std::vector<Reward> rewards;
    bool canClaim = false;
    bool timing = false;  ///< Once start-up has set the timer.

    void ClaimReward(int index);
    const Reward& GetReward(int index) const { return rewards.at(std::size_t(index)); }
    void Reset();

private:
    void onWake() override { instance = this; }
    void onFrame() override;
    void ready() override;
    void failed() override { onInitialize(true, errorMessage); }
    Ticks maxTicks() const { return std::chrono::duration_cast<Ticks>(std::chrono::duration<float>(maxTime)); }
    void storeLastClaim();
};

class MoneyCounterAdd;
/// Pays the timed rewards, which credit nothing by themselves: counted up on `counter` when there is one.
class IntegrationTimedRewards : public Component {
public:
    Ref<MoneyCounterAdd> counter;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace umber
