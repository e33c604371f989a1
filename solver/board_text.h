#pragma once

#include <string>

#include "game/puzzle_solver.h"

namespace solver {

/// The text form of a board, as `--solve-board` reads it and `--stage-of-day` writes it:
///
///     # a comment runs to the end of its line; blank lines are skipped
///     moves 3
///     OO OO OO OO OO OO      eight rows of six cells, the top row first
///     ...
///
/// A cell is the stage table's two-letter name: a kind S R B P C M (0 ... 5) and a plate y g r b
/// (yellow, green, red, blue), n (none), t (unnamed) or a (glowing); WL a stone, OO an empty cell,
/// Oj and JK the two names of kind 6. The `moves` line may be left out (then 0).
struct BoardTextResult {
    bool ok = false;
    PuzzleTable table{};
    /// What is wrong, naming the line and column (both counted from 1).
    std::string error;
};
BoardTextResult parseBoardText(const std::string& text);

/// The text form of a table.
std::string boardText(const PuzzleTable& table);

/// A cell's two-letter name, or "" for a code that has none.
std::string cellName(int code);
/// The code of a cell's name, or -1 for a word that names no cell.
int cellCode(const std::string& name);

}  // namespace solver
