#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace umber {

/// A length of time in units of 100 ns. The standard durations convert to it.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct CivilTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

/// A reading of a clock, counted from the first instant of year 1.
struct DateTime {
    Ticks sinceYearOne{};

    /// Nothing for a date or a time of day that does not exist, or a year outside 1..9999.
    static std::optional<DateTime> from(const CivilTime& civil);
    CivilTime civil() const;
    /// To the second, as in "2025-03-03T10:00:00".
    std::string text() const;

    friend DateTime operator+(DateTime moment, Ticks span) { return {moment.sinceYearOne + span}; }
    friend DateTime operator-(DateTime moment, Ticks span) { return {moment.sinceYearOne - span}; }
    friend Ticks operator-(DateTime later, DateTime earlier) { return later.sinceYearOne - earlier.sinceYearOne; }
    friend auto operator<=>(DateTime, DateTime) = default;
};

/// The device's calendar clock.
namespace wall_clock {

DateTime utcNow();
/// Local time less UTC.
Ticks utcOffset();
inline DateTime localNow() {
    return utcNow() + utcOffset();
}

/// From now on the clock runs from `utc` at the pace of the frames instead of following the system's.
void set(DateTime utc, Ticks utcOffset = {});
void followSystem();

}  // namespace wall_clock
}  // namespace umber
