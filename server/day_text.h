#pragma once

#include <optional>
#include <string>

namespace server {

/// A calendar date as the API writes it, YYYY-MM-DD.
struct Day {
    int year = 0;
    int month = 0;
    int day = 0;
    /// Days since 1970-01-01 (proleptic Gregorian calendar).
    long long serial() const;
    std::string text() const;
    static Day ofSerial(long long serial);
};

/// The date of `text`, or none when it is not exactly YYYY-MM-DD or names no date.
std::optional<Day> parseDay(const std::string& text);

/// Today's date in UTC.
Day todayUtc();

struct BoardOptions;
/// The server's own date: --date, or else today's in UTC.
Day serverDay(const BoardOptions& options);

}  // namespace server
