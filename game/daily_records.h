#pragma once

#include <array>
#include <string>

#include "framework/i_tessel.h"
#include "game/day_calendar.h"

/// The daily games' records in the store, beside the seed's own keys (whose meaning they leave
/// alone): a day's stage cleared is "dayClear" + YYYYMMDD holding the swaps it took, and the best
/// score of a day's Endless is "dayEndless" + YYYYMMDD. A store without them reads as no day
/// cleared and no day's Endless played.
namespace daily_records {

/// Days the day picker offers: today and the six before it.
constexpr int k_DaysShown = 7;
/// How far back a streak is counted: the store is asked once a day, so the count stays bounded.
constexpr int k_LongestStreak = 3660;

std::string dayClearKey(const day_calendar::CivilDate& date);
std::string dayEndlessKey(const day_calendar::CivilDate& date);

/// The swaps the day's stage was cleared in, or 0 when it was not.
int clearedMoves(Tessel::ITessel& ts, int days);
/// Keeps a clear of the day's stage; a day cleared before keeps its fewest swaps.
void saveClear(Tessel::ITessel& ts, int days, int moves);
/// Consecutive days cleared up to today: counted from today when it is cleared, else from
/// yesterday (a streak is not lost before the day is over).
int streak(Tessel::ITessel& ts, int today);

int endlessBest(Tessel::ITessel& ts, int days);
/// Keeps a day's Endless score when it beats that day's best; true when it did.
bool saveEndlessScore(Tessel::ITessel& ts, int days, int score);

}  // namespace daily_records
