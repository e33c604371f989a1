/*
 * Keeps each day's fewest swaps and best Endless score in the store as floats and reads them back
 * as whole numbers. Missing or unusable entries read as 0, so 0 means no record throughout. Both
 * save functions read the old value first and write only an improvement, while the streak walks
 * back over the clears.
 */
#include "game/daily_records.h"

#include <cmath>

namespace daily_records {
namespace {

int storedWhole(Tessel::ITessel& ts, const std::string& key) {
    float value = 0.0f;
    // The range is checked before the cast, which is undefined for a float outside int. Up to
    // 1.0e7 a float still holds every whole number exactly.
    if (!ts.TryLoad(key, value) || !std::isfinite(value) || value < 0.0f || value > 1.0e7f) return 0;
    return static_cast<int>(value);
}

}  // namespace

std::string dayClearKey(const day_calendar::CivilDate& date) {
    return "dayClear" + std::to_string(day_calendar::dayNumber(date));
}

std::string dayEndlessKey(const day_calendar::CivilDate& date) {
    return "dayEndless" + std::to_string(day_calendar::dayNumber(date));
}

int clearedMoves(Tessel::ITessel& ts, int days) {
    return storedWhole(ts, dayClearKey(day_calendar::civilFromDays(days)));
}

void saveClear(Tessel::ITessel& ts, int days, int moves) {
    // A stored 0 would read as not cleared.
    if (moves < 1) moves = 1;
    const int before = clearedMoves(ts, days);
    if (before != 0 && before <= moves) return;
    ts.Save(dayClearKey(day_calendar::civilFromDays(days)), static_cast<float>(moves));
}

int streak(Tessel::ITessel& ts, int today) {
    int day = clearedMoves(ts, today) != 0 ? today : today - 1;
    int count = 0;
    while (count < k_LongestStreak && clearedMoves(ts, day) != 0) {
        ++count;
        --day;
    }
    return count;
}

int endlessBest(Tessel::ITessel& ts, int days) {
    return storedWhole(ts, dayEndlessKey(day_calendar::civilFromDays(days)));
}

bool saveEndlessScore(Tessel::ITessel& ts, int days, int score) {
    if (score <= endlessBest(ts, days)) return false;
    ts.Save(dayEndlessKey(day_calendar::civilFromDays(days)), static_cast<float>(score));
    return true;
}

}  // namespace daily_records
