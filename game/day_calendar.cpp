/*
 * Converts between civil dates and a day count in which 1970-01-01 is 0, and derives weekdays,
 * texts, key numbers and generator states. The count makes yesterday a plain subtraction, and
 * civilFromDays undoes daysFromCivil. Neither conversion checks its input, so a date from outside
 * has to pass isValidDate first.
 */
#include "game/day_calendar.h"

#include <cstdio>

namespace day_calendar {

namespace {

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int k_Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : k_Days[month - 1];
}

}  // namespace

bool isValidDate(int year, int month, int day) {
    if (year < k_FirstYear || year > k_LastYear || month < 1 || month > 12) return false;
    return day >= 1 && day <= daysInMonth(year, month);
}

// The civil-calendar day count in eras of 400 years (every era has the same 146097 days), which
// keeps every step an integer division of non-negative numbers.
int daysFromCivil(const CivilDate& date) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    const int y = date.year - (date.month <= 2 ? 1 : 0);
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int monthFromMarch = (date.month + 9) % 12;
    // Five months from March hold 153 days. April (1) gives 155 / 5 = 31 days before it, May (2)
    // gives 308 / 5 = 61.
    const int dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate civilFromDays(int days) {
    const int z = days + 719468;
    const int era = z / 146097;
    const int dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing by 365. The era's last day, 146096, gives (146096 -
    // 100 + 4 - 1) / 365 = 399, not 400.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int monthFromMarch = (5 * dayOfYear + 2) / 153;
    CivilDate date;
    date.day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    date.month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}

// The added 7 keeps the remainder non-negative before 1970: day -1 gives (-1 + 7 + 3) % 7 = 2, a
// Wednesday.
int weekdayOfDays(int days) {
    // 1970-01-01 was a Thursday (3 when Monday is 0).
    return ((days % 7) + 7 + 3) % 7;
}

std::string isoText(const CivilDate& date) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer;
}

// On failure `error` is set and `date` stays unchanged. A text of the wrong shape is never indexed
// by the digit loop.
bool parseIsoDate(const std::string& text, CivilDate& date, std::string& error) {
    const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-';
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    bool digits = shaped;
    for (int p = 0; p < 3 && digits; ++p) {
        for (int i = 0; i < lengths[p]; ++i) {
            const char c = text[starts[p] + i];
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            parts[p] = parts[p] * 10 + (c - '0');
        }
    }
    if (!digits) {
        error = "a date is written YYYY-MM-DD";
        return false;
    }
    if (!isValidDate(parts[0], parts[1], parts[2])) {
        error =
            "no such day in the years " + std::to_string(k_FirstYear) + " ... " + std::to_string(k_LastYear);
        return false;
    }
    date = {parts[0], parts[1], parts[2]};
    return true;
}

int dayNumber(const CivilDate& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

std::uint32_t endlessRandomState(const CivilDate& date) {
    // A murmur-style finaliser of the day number: neighbouring days get unrelated generators.
    std::uint32_t h = static_cast<std::uint32_t>(dayNumber(date)) ^ 0x9E3779B9u;
    // Changing any step or constant here changes the rows of every day's Endless.
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h == 0 ? 0x6D2B79F5u : h;
}

}  // namespace day_calendar
