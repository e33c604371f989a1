#pragma once

#include <string>

namespace board_test {

/// The day the server tests take as the server's own (a Monday: its stage needs one swap).
inline constexpr const char* k_Day = "2027-01-04";
/// tests/server/replays/day_endless_2027-01-04.txt ends with this score.
inline constexpr long long k_DayEndlessScore = 2360;

/// The text of a file of tests/ (relative to it).
std::string testFile(const std::string& name);

/// The day's Endless of k_Day played greedily, its clock at `time` of that day.
std::string dayEndless(const std::string& time = "12:00:00");

/// `text` with its clock line's date (and time) replaced.
std::string withClock(std::string text, const std::string& clock);

/// `text` with its pointer lines after `frame` left out.
std::string cutAfter(const std::string& text, int frame);

/// `text` with `line` put in before its first pointer line.
std::string withHeaderLine(std::string text, const std::string& line);

/// The stage of `day` minus `back` days played from the stage menu's Today entry and its day
/// picker, with the clock on `day`: the solver's solution tapped as a player taps it.
std::string dayStageReplay(const std::string& day, int back = 0);

}  // namespace board_test
