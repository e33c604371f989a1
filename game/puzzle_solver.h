#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/content/stage.h"

/// The game's doorway to the puzzle solver. The solver lives in a library above the game (it plays
/// the game's own rules), so the game only sees this interface; the runners make the solver and
/// hand it in. Both of its jobs are long searches, so each comes back as a task that the caller
/// steps a bounded amount at a time: the page between its frames, a command-line run to the end.

/// A board as a stage table holds it: element 0 the moves, then the 8 x 6 cell codes of `Stage`.
using PuzzleTable = std::array<int, Stage::k_TableSize>;

/// One swap as a player makes it: the two cells touched, counted as the stage table counts them
/// (column 0 ... 5 from the left, row 0 ... 7 from the top).
struct PuzzleSwap {
    int column1 = 0;
    int row1 = 0;
    int column2 = 0;
    int row2 = 0;
    friend bool operator==(const PuzzleSwap&, const PuzzleSwap&) = default;
};

/// What a finished search found.
struct PuzzleProof {
    /// The board proven; for a day's stage, the board made for that day, its moves in element 0.
    PuzzleTable board{};
    /// The fewest swaps that clear the board, or k_NotWithinBound when no number up to the bound does.
    int moves = k_NotWithinBound;
    /// One way to clear it in `moves` swaps, in the order they are made.
    std::vector<PuzzleSwap> solution;
    /// Boards at rest the search looked at.
    long long searched = 0;

    static constexpr int k_NotWithinBound = -1;
    bool solved() const { return moves != k_NotWithinBound; }
};

/// A search in progress.
class PuzzleTask {
  public:
    virtual ~PuzzleTask() = default;
    /// Searches about `budget` more boards; true once the answer is known (then `result` holds it).
    virtual bool step(long long budget) = 0;
    virtual const PuzzleProof& result() const = 0;
};

class PuzzleSolver {
  public:
    virtual ~PuzzleSolver() = default;
    /// The fewest swaps, up to `bound`, that clear `board`; the board's own moves are not read.
    virtual std::unique_ptr<PuzzleTask> prove(const PuzzleTable& board, int bound) const = 0;
    /// The stage of a local date: the same board for every player and platform on that date,
    /// proven to need exactly the moves in its element 0.
    virtual std::unique_ptr<PuzzleTask> dayStage(int year, int month, int day) const = 0;
};
