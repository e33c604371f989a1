#pragma once

#include <cstdint>
#include <string>

/// The calendar of the daily games: dates as days counted from 1970-01-01, in integer arithmetic
/// only, so that every platform and every browser engine turns a date into the same numbers.
namespace day_calendar {

struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

/// The years the daily games know: a date outside them is refused, so that every day number and
/// every store key fits a float exactly.
constexpr int k_FirstYear = 2000;
constexpr int k_LastYear = 2999;

bool isValidDate(int year, int month, int day);
/// Days from 1970-01-01 (day 0) to the date; the date must be valid.
int daysFromCivil(const CivilDate& date);
CivilDate civilFromDays(int days);
/// 0 for Monday ... 6 for Sunday.
int weekdayOfDays(int days);
/// "2027-01-04".
std::string isoText(const CivilDate& date);
/// Reads "YYYY-MM-DD"; false with a message naming what is wrong otherwise.
bool parseIsoDate(const std::string& text, CivilDate& date, std::string& error);
/// 20270104: the number a day's store keys carry.
int dayNumber(const CivilDate& date);

/// The state of the shared xorshift generator for today's Endless on a date: a pure function of
/// the date (never zero, which xorshift could not leave).
std::uint32_t endlessRandomState(const CivilDate& date);

}  // namespace day_calendar
