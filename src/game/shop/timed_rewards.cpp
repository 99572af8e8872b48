/*
 * Runs two reward calendars, one by days and one by countdown, on a shared clock. At start a
 * routine sets `now` from the device or a world clock, then calls the calendar's ready(), or
 * failed() once the retries are used up. From then on each frame moves `now` forward, and claims
 * are kept in prefs as text so that elapsed time can be worked out after a restart. DailyRewards
 * pays inside ClaimPrize, while TimedRewards only raises onClaimPrize and IntegrationTimedRewards
 * does the paying. An enabled IntegrationTimedRewards is therefore needed for a timed claim to pay
 * anything.
 */
#include "game/shop/timed_rewards.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/net/web.h"
#include "engine/storage/prefs.h"
#include "game/core/profile/data.h"
#include "game/core/state/global_constant.h"
#include "game/shop/video_stores.h"

namespace umber {
namespace {

constexpr const char* kLastRewardTime = "LastRewardTime";
constexpr const char* kLastReward = "LastReward";
constexpr const char* kTimedRewardsTime = "TimedRewardsTime";
using Hours = std::chrono::duration<double, std::ratio<3600>>;

/// Reads `count` digits at `at`, moving past them.
std::optional<int> digits(std::string_view text, std::size_t& at, std::size_t count) {
    // `at` moves only on success, so a failed read leaves the position where it was.
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + count, value);
    // from_chars stops quietly at the first character that is not part of the number, so "1:" read
    // as two digits gives 1 without an error. Comparing `end` is what rejects it.
    if (error != std::errc() || end != text.data() + at + count) return std::nullopt;
    at += count;
    return value;
}

bool expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

/// "2025-03-03T10:00", from `at`, moving past it.
std::optional<CivilTime> readToTheMinute(std::string_view text, std::size_t& at) {
    const auto year = digits(text, at, 4);
    if (!year || !expect(text, at, '-')) return std::nullopt;
    const auto month = digits(text, at, 2);
    if (!month || !expect(text, at, '-')) return std::nullopt;
    const auto day = digits(text, at, 2);
    if (!day || !expect(text, at, 'T')) return std::nullopt;
    const auto hour = digits(text, at, 2);
    if (!hour || !expect(text, at, ':')) return std::nullopt;
    const auto minute = digits(text, at, 2);
    if (!minute) return std::nullopt;
    return CivilTime{*year, *month, *day, *hour, *minute, 0};
}

/// "+01:00", "-05:30" or "Z".
std::optional<Ticks> readOffset(std::string_view text, std::size_t& at) {
    // The result is zero, but it is still a value: callers tell "no offset" from "offset of zero"
    // by the optional.
    if (at < text.size() && text[at] == 'Z') return ++at, Ticks{};
    if (at >= text.size() || (text[at] != '+' && text[at] != '-')) return std::nullopt;
    const int sign = text[at++] == '-' ? -1 : 1;
    const auto hours = digits(text, at, 2);
    if (!hours || !expect(text, at, ':')) return std::nullopt;
    const auto minutes = digits(text, at, 2);
    if (!minutes || *hours > 14 || *minutes > 59) return std::nullopt;
    // The sign covers hours and minutes together, so "-05:30" is minus 330 minutes, not minus 5
    // hours plus 30 minutes. Both callers use the result only to check the text and drop the
    // value, so times stay in the local time they were written in.
    return sign * std::chrono::duration_cast<Ticks>(std::chrono::hours(*hours) + std::chrono::minutes(*minutes));
}

DateTime withoutSeconds(DateTime moment) {
    // Cuts down and never rounds up: 10:05:42 becomes 10:05:00.
    return {moment.sinceYearOne - moment.sinceYearOne % std::chrono::duration_cast<Ticks>(std::chrono::minutes(1))};
}

}  // namespace

std::string roundTripText(DateTime moment) {
    const Ticks offset = wall_clock::utcOffset();
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(offset).count();
    // There are ten million ticks to a second, so the remainder is the part below a second and
    // fills exactly seven digits.
    const auto fraction = moment.sinceYearOne.count() % 10'000'000;
    // The sign is written once from the whole offset and the parts use absolute values. With -330
    // minutes this gives "-05:30"; with -30 it gives "-00:30", where the hour alone would have
    // lost the sign.
    return fmt::format("{}.{:07}{}{:02}:{:02}", moment.text(), fraction, minutes < 0 ? '-' : '+',
                       std::abs(minutes) / 60, std::abs(minutes) % 60);
}

// Accepts just the full form that roundTripText writes, with nothing after the offset. Empty or
// damaged text gives no value, which both calendars treat as "never claimed".
std::optional<DateTime> readRoundTrip(std::string_view text) {
    std::size_t at = 0;
    std::optional<CivilTime> civil = readToTheMinute(text, at);
    if (!civil || !expect(text, at, ':')) return std::nullopt;
    const auto second = digits(text, at, 2);
    if (!second || !expect(text, at, '.')) return std::nullopt;
    const auto fraction = digits(text, at, 7);
    if (!fraction || !readOffset(text, at) || at != text.size()) return std::nullopt;
    civil->second = *second;
    const std::optional<DateTime> moment = DateTime::from(*civil);
    if (!moment) return std::nullopt;
    // Seven digits count ticks directly: ".5000000" adds 5,000,000 ticks, half a second.
    return *moment + Ticks(*fraction);
}

std::optional<DateTime> parseWorldClock(std::string_view body) {
    // With exceptions turned off, a malformed body becomes a discarded value, which fails the
    // is_object test below instead of throwing.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object() || !answer.contains("currentDateTime") || !answer["currentDateTime"].is_string())
        return std::nullopt;
    const std::string text = answer["currentDateTime"];
    std::size_t at = 0;
    const std::optional<CivilTime> civil = readToTheMinute(text, at);
    // The offset must follow the minutes at once, so a time that carries seconds is refused here.
    if (!civil || !readOffset(text, at) || at != text.size()) return std::nullopt;
    return DateTime::from(*civil);
}

Routine RewardsClock::InitializeTimer() {
    auto date = InitializeDate();
    // `now` has to be settled before ready(), because both calendars measure from it there.
    co_await date;
    if (isErrorConnect) co_return failed();
    ready();
}

Routine RewardsClock::InitializeDate() {
    if (!useWorldClockApi || worldClockUrl.empty()) {
        now = wall_clock::localNow();
        isInitialized = true;
        co_return;
    }
    while (true) {
        // The callback writes into this local by reference. The routine stays suspended in the
        // await below until the answer is in, which keeps the variable alive for it.
        std::optional<WebResponse> response;
        web::get(worldClockUrl,
                 Callback<const WebResponse&>(*this, [&response](const WebResponse& answer) { response = answer; }));
        auto arrived = until([&response] { return response.has_value(); });
        co_await arrived;
        // An answer that is not a clock counts as no answer.
        const std::optional<DateTime> clock = response->ok() ? parseWorldClock(response->body) : std::nullopt;
        if (clock) {
            // The world clock's answer stops at the minute, so the device's seconds fill it in:
            // 10:00 with a device at 42 seconds becomes 10:00:42.
            now = *clock + Ticks(std::chrono::seconds(wall_clock::localNow().civil().second));
            const CivilTime c = now.civil();
            log::debug("World Clock Time: {:04}/{:02}/{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour,
                       c.minute, c.second);
            isInitialized = true;
            co_return;
        }
        const std::string error = response->ok() ? "the answer is not a world clock's" : response->error;
        // Counts retries, not requests: with maxRetries at 3 there are up to four requests before
        // the failure is reported.
        if (connectrionRetries < maxRetries) {
            ++connectrionRetries;
            log::warning("Error Loading World Clock. Retrying connection {}", connectrionRetries);
            continue;
        }
        isErrorConnect = true;
        errorMessage = error;
        log::warning("Error Loading World Clock:{}", error);
        co_return;
    }
}

void RewardsClock::onFrame() {
    // Unscaled time keeps the clock going while the game's time scale is 0.
    if (isInitialized)
        now = now + std::chrono::duration_cast<Ticks>(std::chrono::duration<float>(time::unscaledDelta()));
}

void DailyRewards::ready() {
    // Claims are stored without seconds too. A claim at 10:00:50 is kept as 10:00, so a start at
    // 10:00:10 the next day already counts as a full 24 hours.
    now = withoutSeconds(now);
    CheckRewards();
    // Raised after CheckRewards, so listeners find availableReward already set. The flag is true
    // only when the clock failed.
    onInitialize(false, "");
}

void DailyRewards::CheckRewards() {
    lastReward = prefs::getInt(kLastReward);
    // A stored day outside the list starts a new round. The last day itself stays, so that on the day it was claimed
    // the whole list shows as claimed; the next day starts the new round below.
    if (lastReward < 0 || lastReward > std::ssize(rewards)) lastReward = 0;
    const std::optional<DateTime> last = readRoundTrip(prefs::getString(kLastRewardTime));
    if (!last) {
        availableReward = 1;
        return;
    }
    lastRewardTime = *last;
    const double hours = Hours(now - lastRewardTime).count();
    log::debug("Last claim was {} hours ago.", int(hours));
    // Whole 24-hour spans, not calendar dates: 23.9 hours give 0 and 30 hours give 1. A claim at
    // 20:00 opens the next one at 20:00 the following day.
    const int days = int(std::abs(hours) / 24);
    if (days == 0) {
        // Zero means nothing to claim now; ClaimPrize refuses it.
        availableReward = 0;
    } else if (days == 1 && lastReward == std::ssize(rewards)) {
        // Has to be tested before the plain one-day case, which with seven rewards would offer day
        // 8.
        availableReward = 1;
        lastReward = 0;
    } else if (days == 1) {
        // The run goes on: day 3 claimed yesterday offers day 4.
        availableReward = lastReward + 1;
        log::debug("Player can claim prize {}", availableReward);
    } else {
        availableReward = 1;
        lastReward = 0;
        log::debug("Prize reset ");
        // Exactly four whole days, from 96 to just under 120 hours after the last claim.
        if (days == 4) prefs::setString("CashMode", "On");
    }
}

void DailyRewards::ClaimPrize() {
    if (availableReward >= 1 && availableReward <= std::ssize(rewards)) {
        // Listeners run before anything is stored or paid, so they still see the state from before
        // the claim.
        onClaimPrize(availableReward);
        const Reward& reward = GetReward(availableReward);
        log::debug("Reward [{} {}] Claimed!", reward.reward, reward.unit);
        prefs::setInt(kLastReward, availableReward);
        Data::Instance().SetCoins(reward.reward);
        GlobalConstant::money = Data::Instance().GetCoins();
        prefs::setString(kLastRewardTime, roundTripText(withoutSeconds(now)));
    } else {
        log::error("Error! The player is trying to claim the same reward twice.");
    }
    // Reads back the claim just stored. It is less than a day old, so availableReward drops to 0
    // and a second call ends in the error branch.
    CheckRewards();
}

void DailyRewards::Reset() {
    // Only the stored values go; the fields keep their old state until CheckRewards runs again.
    prefs::remove(kLastReward);
    prefs::remove(kLastRewardTime);
}

void TimedRewards::ready() {
    const std::optional<DateTime> last = readRoundTrip(prefs::getString(kTimedRewardsTime));
    if (!last) {
        timer = maxTicks();
    } else {
        lastRewardTime = *last;
        // The part of the wait still left: claimed at 10:00 with an hour's wait, a start at 10:20
        // leaves 40 minutes. If the wait ran out in the meantime the value is zero or negative,
        // and the next frame opens the claim.
        timer = lastRewardTime + maxTicks() - now;
    }
    // Until this is set the timer is still its initial zero, and onFrame would take that for a
    // finished wait while the world clock is being asked.
    timing = true;
    onInitialize(false, "");
}

void TimedRewards::storeLastClaim() {
    // Works back to the start of the wait: 40 minutes left of 60 gives `now` minus 20 minutes.
    // Each frame `now` rises and the timer falls by the same step, so repeated writes keep the
    // same moment.
    prefs::setString(kTimedRewardsTime, roundTripText(now + (timer - maxTicks())));
}

void TimedRewards::onFrame() {
    RewardsClock::onFrame();
    // Once the claim is open the countdown rests, so onCanClaim is not raised again each frame.
    if (!timing || canClaim) return;
    timer -= std::chrono::duration_cast<Ticks>(std::chrono::duration<float>(time::unscaledDelta()));
    if (timer > Ticks{}) return storeLastClaim();
    canClaim = true;
    onCanClaim();
}

void TimedRewards::ClaimReward(int index) {
    if (!canClaim) return;
    // Refilled before storing, so that the moment written is `now`; the other order would store
    // the start of the old wait.
    timer = maxTicks();
    storeLastClaim();
    // Closed before the event, so a listener that calls back in here cannot claim twice.
    canClaim = false;
    onClaimPrize(index);
}

void TimedRewards::Reset() {
    prefs::remove(kTimedRewardsTime);
    // Opens the claim at once instead of starting a new wait.
    timer = Ticks{};
    canClaim = true;
    onCanClaim();
}

void IntegrationTimedRewards::onEnable() {
    TimedRewards::onClaimPrize.subscribe(*this, [this](int index) {
        // Indexes here start at 0, unlike the days of DailyRewards, which start at 1. ClaimReward
        // passes on whatever it was given, so the range is checked before GetReward, whose at()
        // would throw.
        if (!TimedRewards::instance || index < 0 || index >= std::ssize(TimedRewards::instance->rewards)) return;
        const Reward& reward = TimedRewards::instance->GetReward(index);
        log::debug("{} {}", reward.unit, reward.reward);
        // Paid in the frame that records the claim, so that neither is kept without the other; the counter only shows
        // it.
        Data::Instance().SetCoins(reward.reward);
        GlobalConstant::money = Data::Instance().GetCoins();
        if (counter && counter->object().isActiveInScene()) {
            counter->tempMoney = 0;
            // The coins are already paid, and AddCoins would credit them again at its end if this
            // stayed on.
            counter->credit = false;
            // AddCoins shows these buttons again when the count is finished.
            for (const Ref<Object>& shown : counter->button)
                if (shown) shown->hide();
            counter->startRoutine(counter->AddCoins(reward.reward));
        }
    });
}

void IntegrationTimedRewards::onDisable() {
    // The event is static and outlives this component. Without this, enabling it again would add a
    // second subscription.
    TimedRewards::onClaimPrize.unsubscribe(*this);
}

}  // namespace umber
