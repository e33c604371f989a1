#pragma once

#include <memory>

#include "game/puzzle_solver.h"

/// Proves a board against its own moves: the maker's "Check" and the receiving side of a link run
/// the same test. The search is the solver's task, stepped a bounded amount a frame so that the
/// page stays responsive.
class StageCheck {
  public:
    enum class Verdict {
        /// No check has run.
        None,
        /// The solver is still searching.
        Searching,
        /// The board needs exactly its moves: it may be sent, and played.
        Exact,
        /// It can be cleared in fewer moves than it says (`found`).
        Fewer,
        /// It needs more moves than it says (`found`, still within the bound).
        More,
        /// It cannot be cleared within the bound.
        NotWithinBound,
        /// A kind (`kind`) has one or two pieces: nothing new comes in a puzzle, so they can never
        /// be eaten.
        KindTooFew,
        /// The board has no sushi at all.
        NoSushi,
        /// The runner handed the game no solver.
        NoSolver,
    };

    /// The most moves a stage may have, and so the bound of every search.
    static constexpr int k_Bound = 5;
    /// Boards the solver looks at in one frame.
    static constexpr long long k_BudgetPerFrame = 250;

    /// Starts checking `board` (its element 0 the moves it claims). The tests that need no search
    /// (too few of a kind, nothing to eat) decide at once.
    void start(const PuzzleTable& board, const PuzzleSolver* solver);
    /// One frame of searching; true once the verdict is in.
    bool step(long long budget = k_BudgetPerFrame);
    void clear();
    /// Judges a finished search again for `board`, the same cells with other moves claimed.
    void rejudge(const PuzzleTable& board);

    Verdict verdict() const { return m_Verdict; }
    bool searching() const { return m_Verdict == Verdict::Searching; }
    bool exact() const { return m_Verdict == Verdict::Exact; }
    const PuzzleTable& board() const { return m_Board; }
    /// The fewest moves found (Exact, Fewer, More).
    int found() const { return m_Found; }
    /// The kind with too few pieces (KindTooFew).
    int kind() const { return m_Kind; }
    /// The solver's proof, once the verdict is in and came from a search.
    const PuzzleProof& proof() const { return m_Proof; }

    /// The verdict in the game's language, e.g. "needs exactly 3 moves".
    std::string message(bool english) const;

  private:
    void finish(const PuzzleProof& proof);

    PuzzleTable m_Board{};
    Verdict m_Verdict = Verdict::None;
    int m_Found = 0;
    int m_Kind = 0;
    PuzzleProof m_Proof;
    std::unique_ptr<PuzzleTask> m_Task;
};
