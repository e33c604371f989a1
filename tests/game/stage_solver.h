#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/game.h"

namespace testing_support {

/// Finds the fewest swaps that empty a puzzle stage, searching the boards reached by swapping at
/// rest one depth after another (each depth tried to its end before the next). Every swap is
/// played by the game's own rules (`swapCakes`, then `PlayGame` until the board has settled), so
/// the answer holds for the game as it is.
///
/// A swap made while pieces still fall may do more than one at rest; the search does not try
/// those, so "fewest" means fewest at rest. Boards already reached with as many moves left, and
/// boards with one or two of a kind (never to be eaten, as nothing new arrives), are not searched
/// again; the last swap must line something up at once.
class StageSolver {
  public:
    struct Swap {
        int x1, y1, x2, y2;
        bool operator==(const Swap&) const = default;
    };
    struct Result {
        /// The swaps that empty the board, none when no way was found within the moves.
        std::vector<Swap> swaps;
        bool solved = false;
        /// Whether every board within the moves was tried (false: the budget ran out first).
        bool exhaustive = true;
        long simulations = 0;
    };

    explicit StageSolver(Game& game) : m_Game(game) {}

    /// The fewest swaps, at most `maxMoves`, that empty `stage`, trying at most `budget` swaps.
    Result solve(int stage, int maxMoves, long budget = 2'000'000);
    /// The same for a board given as a state (see `capture`).
    Result solveBoard(const std::string& start, int maxMoves, long budget = 2'000'000);

    /// Loads `stage` and plays `swaps` through the board, returning how the puzzle ended
    /// (`puzzleState`: 2 failed, 3 cleared; 0 or 1 when still undecided after the last swap).
    int play(int stage, const std::vector<Swap>& swaps);

    /// The board of a state as text, one row a line, for failure messages.
    static std::string describe(const std::string& state);

    /// The board at rest, two bytes a cell (kind, plate) over the rows of the table; an empty
    /// cell is kind 0xff.
    std::string capture() const;
    /// Lays `stage` out afresh, then puts the board of `state` in its place.
    void restore(int stage, const std::string& state);

  private:
    /// Swaps two cells of the board on the game and runs it until it has settled; false when the
    /// game refused the swap.
    bool swapAndSettle(const Swap& swap);
    /// The swaps worth trying on a board, those that eat something at once first.
    std::vector<Swap> candidateSwaps(const std::string& state, bool onlyEating) const;
    /// Whether `state` can be emptied in `movesLeft` swaps; fills `m_Way` backwards when so.
    bool search(const std::string& state, int movesLeft);

    int m_Stage = 0;
    long m_Budget = 0;
    Result m_Result;
    std::vector<Swap> m_Way;
    /// The most moves with which a board was already searched without success.
    std::unordered_map<std::string, int> m_Searched;
    /// Boards already played: the board and swap, and the board it settled into ("" if refused),
    /// so that each depth does not play again what the one before played.
    std::unordered_map<std::string, std::string> m_Played;

    Game& m_Game;
};

}  // namespace testing_support
