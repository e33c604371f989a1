#pragma once

#include <cstdint>

namespace platform {

/// A local wall-clock time with its offset from UTC, in ticks of 100 ns.
///
/// `localTicks` counts from 1970-01-01 00:00:00 *local* time, so the calendar fields read straight
/// off it; `offsetTicks` is local minus UTC. Differences are taken on the UTC instant, so a change of
/// the offset between two stamps (a daylight-saving switch) does not distort them.
struct TimeStamp {
    static constexpr std::int64_t k_TicksPerSecond = 10'000'000;
    static constexpr std::int64_t k_TicksPerMillisecond = 10'000;

    std::int64_t localTicks = 0;
    std::int64_t offsetTicks = 0;

    std::int64_t utcTicks() const { return localTicks - offsetTicks; }

    /// The same instant moved by a number of ticks; the offset stays.
    TimeStamp plusTicks(std::int64_t ticks) const { return {localTicks + ticks, offsetTicks}; }

    friend std::int64_t operator-(const TimeStamp& a, const TimeStamp& b) {
        return a.utcTicks() - b.utcTicks();
    }
    friend bool operator<(const TimeStamp& a, const TimeStamp& b) { return a.utcTicks() < b.utcTicks(); }
    friend bool operator==(const TimeStamp& a, const TimeStamp& b) = default;
};

/// Calendar fields of a local time.
struct CalendarFields {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// Splits a stamp's local time into calendar fields (proleptic Gregorian calendar).
CalendarFields calendarOf(const TimeStamp& stamp);

/// The local ticks of a calendar time, the inverse of `calendarOf` for valid fields.
std::int64_t localTicksOf(const CalendarFields& fields);

}  // namespace platform
