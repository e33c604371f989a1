#pragma once

#include <string>
#include <vector>

#include "game/puzzle_solver.h"
#include "solver/rest_board.h"
#include "tests/game/hosted_game.h"

namespace testing_support {

/// The game itself playing a puzzle board: a `Game` on the fake platform, the board laid out by
/// the game's own stage loader, swaps made by touches at the cells' centres, and `PlayGame` run
/// frame by frame until the board is at rest. The reference the solver's model is held to.
class GameBoard {
  public:
    /// Lays out `table` as stage 1 with `moves` swaps and plays it to rest.
    GameBoard(const PuzzleTable& table, int moves);

    /// Touches the two cells as a player does and plays on until the board is at rest (and,
    /// after the last swap, until the verdict); false when the game refused the swap.
    bool swap(const PuzzleSwap& swap);

    /// The board at rest, read off the game's cells.
    solver::RestBoard board() const;
    /// The verdict: 0 none yet, 2 failed, 3 cleared.
    int puzzleState() const { return m_Host.game.puzzleState; }
    /// Matches of the last swap's chain.
    int matches() const { return m_Host.game.maxCombo; }

  private:
    void touch(int column, int row);
    bool atRest() const;
    void playToRest();

    HostedGame m_Host;
};

/// A board as rows of cell names, for failure messages.
std::string describe(const solver::RestBoard& board);
std::string describe(const PuzzleSwap& swap);

}  // namespace testing_support
