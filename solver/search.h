#pragma once

#include <memory>

#include "game/puzzle_solver.h"
#include "solver/rest_board.h"

namespace solver {

/// Every swap a player can make on `board` at rest that changes it, the first cell the lower of
/// the two in table order.
std::vector<PuzzleSwap> allowedSwaps(const RestBoard& board);

/// Whether some sushi of `board` can never be eaten: one kind with only one or two pieces left.
bool hopeless(const RestBoard& board);

/// The fewest swaps, up to `bound`, that clear the board of a stage table, found by deepening
/// depth-first searches; each search to its end proves that no fewer swaps do.
std::unique_ptr<PuzzleTask> makeProofTask(const PuzzleTable& table, int bound);
/// The same, giving up (moves k_NotWithinBound, searched `nodeLimit` + 1) once it has looked at
/// more than `nodeLimit` boards: a limit that holds the same however the task is stepped.
std::unique_ptr<PuzzleTask> makeProofTask(const PuzzleTable& table, int bound, long long nodeLimit);

/// The same, run to its end at once.
PuzzleProof proveNow(const PuzzleTable& table, int bound);

}  // namespace solver
