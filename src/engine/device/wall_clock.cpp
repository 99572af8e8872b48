/*
 * Converts between calendar fields and a count of ticks since the start of year 1, and tells the
 * time in that count. The time comes from the system's clock until set replaces it with a moment
 * that advances with the unscaled frame clock. followSystem drops that moment again. While a clock
 * is set, utcNow and utcOffset both answer from it, so the two agree.
 */
#include "engine/device/wall_clock.h"

#include <ctime>

#include <fmt/core.h>

#include "engine/scene/frame_clock.h"

namespace umber {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kYearOne = chrono::year(1) / 1 / 1;

struct SetClock {
    DateTime atFirstFrame;
    Ticks utcOffset;
};
std::optional<SetClock> setClock;

Ticks sinceFirstFrame() {
    return chrono::floor<Ticks>(chrono::duration<double>(frameClock().unscaledNow));
}

}  // namespace

// The ranges are checked as ints because chrono keeps months and days in a byte, where a large
// value could pass for a valid one. date.ok() then rejects days that the month lacks, such as 30
// February.
std::optional<DateTime> DateTime::from(const CivilTime& civil) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const auto date = chrono::year(civil.year) / civil.month / civil.day;
    if (!within(civil.year, 1, 9999) || !within(civil.month, 1, 12) || !within(civil.day, 1, 31) || !date.ok() ||
        !within(civil.hour, 0, 23) || !within(civil.minute, 0, 59) || !within(civil.second, 0, 59))
        return std::nullopt;
    // 01:02:03 becomes (60 + 2) * 60 + 3 = 3723 seconds.
    const chrono::seconds timeOfDay((civil.hour * 60 + civil.minute) * 60 + civil.second);
    return DateTime{Ticks(chrono::sys_days(date) - kYearOne) + timeOfDay};
}

CivilTime DateTime::civil() const {
    // Floor rather than truncation keeps the time of day from going negative for moments before
    // year 1.
    const auto days = chrono::floor<chrono::days>(sinceYearOne);
    const chrono::year_month_day date(kYearOne + days);
    const int second = int(chrono::floor<chrono::seconds>(sinceYearOne - days).count());
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), second / 3600, second / 60 % 60,
            second % 60};
}

std::string DateTime::text() const {
    const CivilTime t = civil();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

namespace wall_clock {

DateTime utcNow() {
    if (setClock) return setClock->atFirstFrame + sinceFirstFrame();
    // The system's clock counts from 1970, so subtracting kYearOne moves the count to year 1.
    return {chrono::floor<Ticks>(chrono::system_clock::now()) - kYearOne};
}

Ticks utcOffset() {
    if (setClock) return setClock->utcOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return chrono::seconds(local.tm_gmtoff);
}

void set(DateTime utc, Ticks utcOffset) {
    // Stores the time as it would have been at the first frame, since utcNow adds the elapsed time
    // back. Set to 12:00:00 at 10 s, it keeps 11:59:50, and at 15 s it reads 12:00:05.
    setClock = {utc - sinceFirstFrame(), utcOffset};
}
void followSystem() {
    setClock.reset();
}

}  // namespace wall_clock
}  // namespace umber
