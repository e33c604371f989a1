#pragma once

#include "game/puzzle_solver.h"

namespace solver {

/// The game's own puzzle solver: the interface of `game/puzzle_solver.h`, served by this library.
class BoardSolver : public PuzzleSolver {
  public:
    std::unique_ptr<PuzzleTask> prove(const PuzzleTable& board, int bound) const override;
    std::unique_ptr<PuzzleTask> dayStage(int year, int month, int day) const override;
};

/// The one solver a runner hands the game; it keeps no state, so one serves every game.
const PuzzleSolver& puzzleSolver();

}  // namespace solver
