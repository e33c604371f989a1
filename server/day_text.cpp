/*
 * Converts dates to a count of days and back, so that going back N days, across months and leap
 * years, is one subtraction. Text is checked strictly before it becomes a `Day`.
 */
#include "server/day_text.h"

#include <cstdio>
#include <ctime>

#include "server/board_options.h"

namespace server {
namespace {

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysIn(int year, int month) {
    static constexpr int k_Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : k_Days[month - 1];
}

}  // namespace

// The civil-from-days conversions of the proleptic Gregorian calendar, in eras of 400 years.
long long Day::serial() const {
    // The year is counted from March, which puts the leap day at its end; January and February
    // belong to the year before.
    const long long y = year - (month <= 2 ? 1 : 0);
    // Division truncates toward zero, so negative years are shifted first to round down.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    // March 1 gives 0 and April 1 gives (153 + 2) / 5 = 31, the length of March.
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 1970-01-01 is era 4, day 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

Day Day::ofSerial(long long serial) {
    const long long z = serial + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    // The corrections take out leap days, so the era's last day, 146096, still falls in year 399.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    Day out;
    out.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2 ? 1 : 0));
    return out;
}

std::string Day::text() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}

std::optional<Day> parseDay(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    Day d;
    d.year = std::stoi(text.substr(0, 4));
    d.month = std::stoi(text.substr(5, 2));
    d.day = std::stoi(text.substr(8, 2));
    // The month is tested before `daysIn` uses it as an index. 2023-02-29 fails here.
    if (d.year < 1970 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > daysIn(d.year, d.month))
        return std::nullopt;
    return d;
}

Day serverDay(const BoardOptions& options) {
    if (const std::optional<Day> given = parseDay(options.date)) return *given;
    return todayUtc();
}

Day todayUtc() {
    return Day::ofSerial(static_cast<long long>(std::time(nullptr)) / 86400);
}

}  // namespace server
