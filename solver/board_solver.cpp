#include "solver/board_solver.h"

namespace solver {
namespace {

/// Stands in until the search is written: answers at once that nothing is known.
class UnsolvedTask : public PuzzleTask {
  public:
    explicit UnsolvedTask(const PuzzleTable& board) { m_Proof.board = board; }
    bool step(long long) override { return true; }
    const PuzzleProof& result() const override { return m_Proof; }

  private:
    PuzzleProof m_Proof;
};

}  // namespace

std::unique_ptr<PuzzleTask> BoardSolver::prove(const PuzzleTable& board, int) const {
    return std::make_unique<UnsolvedTask>(board);
}

std::unique_ptr<PuzzleTask> BoardSolver::dayStage(int, int, int) const {
    return std::make_unique<UnsolvedTask>(PuzzleTable{});
}

const PuzzleSolver& puzzleSolver() {
    static const BoardSolver solver;
    return solver;
}

}  // namespace solver
