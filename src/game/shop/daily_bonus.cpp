/*
 * Runs a login calendar in which a checker decides when a day is due and a panel displays and
 * collects it. At start the checker compares the stored time with the clock and, through delayed
 * calls, marks the due day as Selected. Pressing that day makes the checker pay the reward,
 * advance the stored count and restart the wait. The panel may wake before or after the offer;
 * offered_ makes both orders work.
 */
#include "game/shop/daily_bonus.h"

#include <charconv>

#include "engine/log/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "game/core/profile/stats_manager.h"

namespace umber {
namespace {

// Only its presence matters: onStart asks whether the key exists, and RewardCollected creates it
// by storing 0.
constexpr const char* kHasLogin = "HasLogin";
constexpr const char* kLoginDayTime = "LoginDayTime";
// The number of days collected in this cycle, which is also the zero-based index of the next due
// day.
constexpr const char* kCurrentGift = "CurrentGiftCollected";
constexpr Ticks kDay = std::chrono::hours(24);

}  // namespace

std::string storedMoment(DateTime moment) {
    return moment.text();
}

std::optional<DateTime> readMoment(std::string_view text) {
    CivilTime civil;
    int* const fields[] = {&civil.year, &civil.month, &civil.day, &civil.hour, &civil.minute, &civil.second};
    // The character required after each field, with '\0' marking the last one. A time part of
    // 07:05:09 is read as 7, 5 and 9; a wrong separator, a missing field or trailing text gives
    // nothing.
    constexpr char kAfter[] = {'-', '-', 'T', ':', ':', '\0'};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int field = 0; field < 6; ++field) {
        const auto [next, error] = std::from_chars(at, end, *fields[field]);
        if (error != std::errc() || next == at) return std::nullopt;
        at = next;
        if (kAfter[field] == '\0') break;
        if (at == end || *at != kAfter[field]) return std::nullopt;
        ++at;
    }
    if (at != end) return std::nullopt;
    return DateTime::from(civil);
}

void DailyBonusReward::set(State state) {
    // Every visible part follows from the one state, so just one of the three markers shows and
    // the button works only while the day is due.
    state_ = state;
    if (button) button->setInteractable(state == State::Selected);
    if (locked) locked->setActive(state == State::Locked);
    if (unlocked) unlocked->setActive(state == State::Unlocked);
    if (selected) selected->setActive(state == State::Selected);
}

void CheckDailyBonuns::onWake() {
    if (DailyBonus) refDailyBonusUIController = DailyBonus->getInChildren<DailyBonusUiController>(Search::WithInactive);
}

void CheckDailyBonuns::onStart() {
    // Until a first reward is collected the key is missing, so each start takes this branch and
    // offers the day without a wait.
    if (!prefs::has(kHasLogin)) {
        prefs::setString(kLoginDayTime, storedMoment(wall_clock::localNow()));
        return offer();
    }
    const std::optional<DateTime> last = readMoment(prefs::getString(kLoginDayTime));
    if (!last) {
        // A date that cannot be read starts the wait again rather than blocking the calendar for good.
        log::warning("The login calendar's stored date could not be read; the wait starts again");
        return ResetTime();
    }
    const Ticks since = wall_clock::localNow() - *last;
    log::debug("{} hours since the last login reward", std::chrono::duration_cast<std::chrono::hours>(since).count());
    // Strictly more than 24 hours: exactly 24 is not yet enough. A clock set back gives a negative
    // span and no offer.
    if (since > kDay) offer();
}

void CheckDailyBonuns::offer() {
    callLater("ShowDailyBonusPopUp", 1, &CheckDailyBonuns::ShowDailyBonusPopUp);
    callLater("ShowRewardButton", 1, &CheckDailyBonuns::ShowRewardButton);
}

void CheckDailyBonuns::ShowRewardButton() {
    // Set before the panel is looked for, so that a panel waking later sees the offer and calls
    // this again.
    offered_ = true;
    if (!refDailyBonusUIController) return;
    const int due = CurrentGiftStatus();
    auto& days = refDailyBonusUIController->rewardDays;
    if (due >= 0 && due < std::ssize(days)) days[std::size_t(due)]->set(DailyBonusReward::State::Selected);
}

int CheckDailyBonuns::CurrentGiftStatus() const {
    const int status = prefs::getInt(kCurrentGift);
    log::debug("current gift status is : {}", status);
    return status;
}

void CheckDailyBonuns::ResetTime() {
    prefs::setString(kLoginDayTime, storedMoment(wall_clock::localNow()));
}

void CheckDailyBonuns::RewardCollected(DailyBonusReward::RewardType type) {
    prefs::setInt(kHasLogin, 0);
    const int collected = prefs::getInt(kCurrentGift);
    prefs::setInt(kCurrentGift, collected + 1);
    if (type == DailyBonusReward::RewardType::Cash) StatsManager::AddCash(kCashReward);
    if (type == DailyBonusReward::RewardType::FreeSpin) log::debug("free spin");
    // A day that shows a pack pays one, rather than nothing.
    if (type == DailyBonusReward::RewardType::Health) StatsManager::SetHealthPack(StatsManager::HealthPack() + 1);
    if (type == DailyBonusReward::RewardType::EnergyDrink) StatsManager::SetEnergyPack(StatsManager::EnergyPack() + 1);
    // The count returns to 0 after the ninth day: with 8 collected before this one, 9 is written
    // above and replaced here.
    if (collected >= kCycle - 1) prefs::setInt(kCurrentGift, 0);
    // A panel that wakes later in this run must not mark the next day as due.
    offered_ = false;
    ResetTime();
}

void DailyBonusUiController::onWake() {
    if (!refCheckDailyBonus) refCheckDailyBonus = findFirst<CheckDailyBonuns>(Search::WithInactive);
    if (!refCheckDailyBonus) return;
    const int collected = prefs::getInt(kCurrentGift);
    log::debug("Value : {}", collected);
    for (const Ref<DailyBonusReward>& day : rewardDays) day->set(DailyBonusReward::State::Locked);
    // With 3 collected, indices 0 to 2 become Unlocked and index 3 stays Locked unless an offer
    // stands.
    if (collected > 0 && collected < std::ssize(rewardDays))
        for (int day = 0; day < collected; ++day) rewardDays[std::size_t(day)]->set(DailyBonusReward::State::Unlocked);
    // Opened after the offer was made: the due day is still due.
    if (refCheckDailyBonus->hasOffered()) refCheckDailyBonus->ShowRewardButton();
}

void DailyBonusUiController::RewardCollected_Day(int day) {
    id = day - 1;
    if (id < 0 || id >= std::ssize(rewardDays) || !refCheckDailyBonus) return;
    DailyBonusReward& slot = *rewardDays[std::size_t(id)];
    // A second press ends here, because the first one leaves the slot Unlocked once the reward is
    // paid.
    if (slot.state() != DailyBonusReward::State::Selected) return;
    refCheckDailyBonus->RewardCollected(slot.rewardType);
    slot.set(DailyBonusReward::State::Unlocked);
    if (CoinsEffect && slot.button) {
        Object& effect = instantiate(CoinsEffect, object().position(), Quat{}, &slot.button->object());
        // The effect is a child of the button, so a zero local position puts it at the button's
        // origin, whatever position it was created with.
        effect.setLocalPosition({});
        effect.setRotation(euler(0, -180, 0));
        destroy(effect, 1);
    }
    if (audioSource && CoinSound) audioSource->playOneShot(CoinSound);
}

}  // namespace umber
