#pragma once

#include <string>
#include <vector>

#include "game/puzzle_solver.h"

/// The answer of a stage as a replay a watcher plays: from the title, through the stage menu (and
/// the day picker for a day's stage) to the stage's own board, then the solver's swaps tapped at
/// the cells' centres as a player taps them, each once the board is at rest again.
struct AnswerReplay {
    /// "YYYY-MM-DDTHH:MM:SS": the day picker offers the days of this date.
    std::string clock;
    bool english = true;
    /// A built-in stage 1 ... 50, or 0 for a day's stage.
    int stage = 1;
    /// For a day's stage: how many days before the clock's day (0 today), and the frames the
    /// picker took to make its board.
    int daysBack = 0;
    int makingFrames = 0;
    std::vector<PuzzleSwap> swaps;

    /// The replay file's text (on a 1080 x 1920 screen, so device pixels are canvas units turned
    /// over).
    std::string text() const;
};
