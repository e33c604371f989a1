#pragma once

#include <cstdint>
#include <memory>

#include "game/puzzle_solver.h"
#include "solver/rest_board.h"

namespace solver {

/// The weekly ladder of a day's stage: the swaps it needs by the day of the week. Monday 1,
/// Tuesday 2, Wednesday 3, Thursday 3, Friday 4, Saturday 4, Sunday 2.
int dayStageMoves(int year, int month, int day);
/// 0 Monday ... 6 Sunday, by the Gregorian calendar.
int dayOfWeek(int year, int month, int day);
/// Whether the date is a day of the Gregorian calendar in the years 1 ... 9999.
bool validDate(int year, int month, int day);

/// What the day's stage must be beside its moves, every rule checked on the proven board and on
/// the solution the proof found (the one a player is shown):
/// - at least 3 x moves + 3 sushi, of at least two kinds (three kinds from 2 moves on);
/// - sushi on at least three plate colours (the glowing plate and no plate count as colours);
/// - no three of a kind already in a line across or down: nothing looks ready-made;
/// - at most 24 swaps to choose from on the starting board (few enough to think about, and what
///   keeps the proof of a day quick enough for a phone);
/// - from 2 moves on, no swap of the solution eats more than half of the board's sushi;
/// - from 3 moves on, some swap of the solution sets off a chain (two or more matches).
struct DayStageQuality {
    bool met = false;
    int sushi = 0;
    int kinds = 0;
    int plates = 0;
    bool lineAtRest = false;
    int swapsAtStart = 0;
    int mostEatenBySwap = 0;
    int longestChain = 0;
};
DayStageQuality judgeDayStage(const PuzzleProof& proof);

/// Makes and proves the stage of a date (see `PuzzleSolver::dayStage`). An impossible date gives
/// a proof whose board is all zero and whose moves are k_NotWithinBound.
std::unique_ptr<PuzzleTask> makeDayStageTask(int year, int month, int day);

/// A small generator of the day's stage's own (never the game's): SplitMix64, integer arithmetic
/// only, so every platform draws the same numbers from the same date.
class DayRandom {
  public:
    explicit DayRandom(std::uint64_t seed) : m_State(seed) {}
    std::uint64_t next();
    /// 0 ... n - 1.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t m_State;
};

}  // namespace solver
