/*
 * Passes both solver requests straight on to the functions that build their tasks; the shared
 * solver is a function-local static, constructed on the first call.
 */
#include "solver/board_solver.h"

#include "solver/day_stage.h"
#include "solver/search.h"

namespace solver {

std::unique_ptr<PuzzleTask> BoardSolver::prove(const PuzzleTable& board, int bound) const {
    return makeProofTask(board, bound);
}

std::unique_ptr<PuzzleTask> BoardSolver::dayStage(int year, int month, int day) const {
    return makeDayStageTask(year, month, day);
}

const PuzzleSolver& puzzleSolver() {
    static const BoardSolver solver;
    return solver;
}

}  // namespace solver
