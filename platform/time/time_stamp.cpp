/*
 * Converts between local ticks and calendar fields by way of a day number counted from 1970-01-01
 * and a second within that day. Only the local time takes part; the offset from UTC is not read.
 * Divisions round down, so times before 1970 work too.
 */
#include "platform/time/time_stamp.h"

namespace platform {
namespace {

constexpr std::int64_t k_SecondsPerDay = 86'400;

// Days since 1970-01-01 of a civil date, and back (Howard Hinnant's algorithms).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last. 1970-01-01 becomes year 1969,
    // day 306 of it, and the final subtraction gives day 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    // Subtracting 146096 first makes the truncating division round down for negative days.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

// Plain division rounds towards zero, which would put the tick before the epoch in second 0. Here
// it falls in second -1, hence day -1, and reads 23:59:59 on 1969-12-31.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

CalendarFields calendarOf(const TimeStamp& stamp) {
    const std::int64_t seconds = floorDiv(stamp.localTicks, TimeStamp::k_TicksPerSecond);
    const std::int64_t days = floorDiv(seconds, k_SecondsPerDay);
    const std::int64_t secondOfDay = seconds - days * k_SecondsPerDay;
    CalendarFields f;
    civilFromDays(days, f.year, f.month, f.day);
    f.hour = static_cast<int>(secondOfDay / 3600);
    f.minute = static_cast<int>(secondOfDay / 60 % 60);
    f.second = static_cast<int>(secondOfDay % 60);
    return f;
}

std::int64_t localTicksOf(const CalendarFields& f) {
    const std::int64_t days =
        daysFromCivil(f.year, static_cast<unsigned>(f.month), static_cast<unsigned>(f.day));
    // The fields are not range-checked; an hour of 24 simply counts as midnight of the next day.
    const std::int64_t seconds = days * k_SecondsPerDay + f.hour * 3600 + f.minute * 60 + f.second;
    return seconds * TimeStamp::k_TicksPerSecond;
}

}  // namespace platform
