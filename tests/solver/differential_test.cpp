// The solver's model of a swap, held to the game's own frame-by-frame play: random boards, laid
// out and settled by the game's loader, a random swap each, the boards at rest and the verdicts
// compared. How many boards: PLATEWISE_SOLVER_BOARDS, or the build's default (smaller under the
// sanitizers); scripts/check-solver.sh runs 100,000.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "solver/board_play.h"
#include "solver/day_stage.h"
#include "solver/search.h"
#include "tests/solver/game_board.h"

namespace {

using solver::RestBoard;
using testing_support::describe;
using testing_support::GameBoard;

int boardsToTry() {
    if (const char* count = std::getenv("PLATEWISE_SOLVER_BOARDS")) return std::atoi(count);
    return PLATEWISE_SOLVER_BOARDS;
}

/// A random board in the table's codes: columns of random height with stones here and there,
/// few kinds (so that chains are common) or many, every plate colour, the glowing plate, no plate.
PuzzleTable randomTable(solver::DayRandom& random) {
    PuzzleTable table{};
    table[0] = 1;
    const int kinds = 2 + random.below(5);
    const int firstKind = random.below(7 - kinds);
    const int plates = 1 + random.below(4);
    for (int n = Stage::k_FirstCell; n < Stage::k_TableSize; ++n)
        table[n] = Stage::OO;
    for (int x = 0; x < Stage::k_TableColumns; ++x) {
        // Tall stacks up to the top row; sometimes a stone mid-air or a gap, which the loader's
        // first frames settle.
        const int height = random.below(9);
        for (int level = 0; level < height; ++level) {
            const int row = Stage::k_TableRows - 1 - level;
            int code;
            const int roll = random.below(40);
            if (roll == 0) {
                code = Stage::WL;
            } else if (roll == 1) {
                code = Stage::OO;
            } else if (roll == 2) {
                code = Stage::JK;
            } else if (roll == 3) {
                // Codes no stage uses, read by the loader's general rule: fatty tuna (kind 7), and
                // stones on plates, which can be swapped but never start a run.
                code = random.below(2) == 0 ? 50 + random.below(6) : 63 + random.below(4);
            } else {
                const int kind = firstKind + random.below(kinds);
                const int plateRoll = random.below(20);
                const int plate = plateRoll == 0   ? 6
                                  : plateRoll == 1 ? 4
                                  : plateRoll == 2 ? 5
                                                   : random.below(plates);
                code = 7 * kind + plate;
            }
            table[Stage::k_FirstCell + Stage::k_TableColumns * row + x] = code;
        }
    }
    return table;
}

/// A swap of the board: most often one that eats, else any a player can make, and now and then
/// one the game refuses.
PuzzleSwap randomSwap(const RestBoard& board, solver::DayRandom& random) {
    if (random.below(12) == 0) {
        return PuzzleSwap{random.below(6), random.below(8), random.below(6), random.below(8)};
    }
    const std::vector<PuzzleSwap> swaps = solver::allowedSwaps(board);
    if (swaps.empty()) return PuzzleSwap{0, 1, 1, 1};
    std::vector<PuzzleSwap> eating;
    for (const PuzzleSwap& swap : swaps) {
        if (solver::playSwap(board, swap).ate) eating.push_back(swap);
    }
    const std::vector<PuzzleSwap>& from = (!eating.empty() && random.below(5) != 0) ? eating : swaps;
    PuzzleSwap swap = from[random.below(static_cast<int>(from.size()))];
    if (random.below(2) == 0) {
        std::swap(swap.column1, swap.column2);
        std::swap(swap.row1, swap.row2);
    }
    return swap;
}

TEST(SolverModel, PlaysEverySwapAsTheGameDoes) {
    const int boards = boardsToTry();
    solver::DayRandom random(20270104);
    int chains3 = 0;
    int cleared = 0;
    int refused = 0;
    for (int n = 0; n < boards; ++n) {
        const PuzzleTable table = randomTable(random);
        GameBoard game(table, 1);
        const RestBoard start = solver::settle(table);
        ASSERT_EQ(describe(start), describe(game.board())) << "board " << n << " settles differently from\n"
                                                           << describe(RestBoard::fromTable(table));
        if (start.verdictDue()) continue;  // the game has given its verdict before any swap
        const PuzzleSwap swap = randomSwap(start, random);
        const solver::SwapOutcome model = solver::playSwap(start, swap);
        const bool accepted = game.swap(swap);
        const std::string what =
            "board " + std::to_string(n) + ", " + describe(swap) + " on\n" + describe(start);
        ASSERT_EQ(model.accepted, accepted) << what;
        if (!accepted) {
            ++refused;
            continue;
        }
        ASSERT_EQ(describe(model.after), describe(game.board())) << what;
        ASSERT_EQ(model.after.cleared(), game.puzzleState() == Game::k_PuzzleCleared) << what;
        ASSERT_EQ(model.matches, game.matches()) << what;
        chains3 += model.matches >= 3 ? 1 : 0;
        cleared += model.after.cleared() ? 1 : 0;
    }
    RecordProperty("chains_of_3", chains3);
    std::printf("%d boards: %d chains of 3 or more matches, %d cleared, %d swaps refused\n", boards, chains3,
                cleared, refused);
    if (boards >= 1000) {
        EXPECT_GT(chains3, boards / 200) << "the boards hardly ever chain: the test lost its edge";
    }
}

}  // namespace
