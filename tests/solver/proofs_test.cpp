// The solver's proofs: every built-in stage needs exactly its moves, small boards with known
// answers, and every solution found clears the board when the game itself plays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/content/stage.h"
#include "solver/board_text.h"
#include "solver/search.h"
#include "tests/solver/game_board.h"

namespace {

using testing_support::describe;
using testing_support::GameBoard;

// The table comes back as a copy, so a test may hold it apart from the shared `stages`, which is
// built once on the first call.
PuzzleTable stageTable(int stage) {
    static Stage stages;
    PuzzleTable table{};
    const Stage::Table& data = stages.GetStageData(stage);
    std::copy(data, data + Stage::k_TableSize, table.begin());
    return table;
}

/// Plays `proof`'s solution in the game and expects the cleared verdict on its last swap.
void expectGameClears(const PuzzleTable& table, const PuzzleProof& proof) {
    // A board that is clear from the start has a proof of 0 moves, but the game is still laid out
    // with at least one. The loop below then has nothing to play, and the verdict must come from
    // the settling done in the constructor.
    GameBoard game(table, std::max(proof.moves, 1));
    for (const PuzzleSwap& swap : proof.solution)
        ASSERT_TRUE(game.swap(swap)) << "the game refuses " << describe(swap);
    EXPECT_EQ(game.puzzleState(), Game::k_PuzzleCleared) << "the solution leaves\n" << describe(game.board());
}

class EveryStage : public ::testing::TestWithParam<int> {};

// The stage's own move count is also the search bound. A stage that can be cleared in fewer swaps
// gives a smaller number, and one that needs more is not solved within the bound, so either
// mistake fails the first check.
TEST_P(EveryStage, NeedsExactlyItsMoves) {
    const PuzzleTable table = stageTable(GetParam());
    const PuzzleProof proof = solver::proveNow(table, table[0]);
    ASSERT_EQ(proof.moves, table[0]) << solver::boardText(table);
    ASSERT_EQ(static_cast<int>(proof.solution.size()), proof.moves);
    expectGameClears(table, proof);
}

// Range leaves out its end value, hence the + 1 to take in the last stage.
INSTANTIATE_TEST_SUITE_P(Stages, EveryStage, ::testing::Range(1, Stage::k_PuzzleStages + 1),
                         [](const auto& stageInfo) { return "stage" + std::to_string(stageInfo.param); });

struct HandBoard {
    const char* name;
    const char* rows;  // the text form without its moves line
    // The most swaps the search may use; a board expected to fail is only shown to have no
    // solution of up to this many.
    int bound;
    int moves;  // PuzzleProof::k_NotWithinBound when not within the bound
};

// Columns count from 0 here. In "one swap makes two lines", exchanging columns 2 and 3 gives Sy Sy
// Sy Ry Ry Ry. In the plateless board that needs two swaps, Rn and Sn stay put while columns 0 and
// 4, then 1 and 5, are exchanged, giving Ry Ry Rn Sn Sy Sy. In the chain board, exchanging the
// bottom row's Sy in column 2 with the By in column 5 completes a row of By and a column of Sy;
// the Ry above column 2 then drops between them and completes the last line.
const HandBoard k_HandBoards[] = {
    {"empty board is already clear", R"(
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO)",
     3, 0},
    {"stones only are already clear", R"(
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO WL OO OO OO OO
WL WL OO OO WL OO
WL WL WL OO WL WL)",
     3, 0},
    {"a line ready-made at rest is not eaten by itself", R"(
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
Sy Sy Sy OO OO OO)",
     3, -1},
    {"two of a kind can never be eaten", R"(
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
Sy Sy OO Ry Ry Ry)",
     4, -1},
    {"one swap makes two lines", R"(
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
Sy Sy Ry Sy Ry Ry)",
     2, 1},
    {"plates of different colours do not swap", R"(
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
Sy Sy Rr Sg Rg Rg)",
     3, -1},
    {"the glowing plate swaps with any colour", R"(
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
Sy Sy Rr Sa Rr Rr)",
     2, 1},
    {"a plateless piece is eaten", R"(
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
Sn Sn Ry Sy Ry Ry)",
     2, 1},
    {"a plateless piece stays where it is: the lines form round it", R"(
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
Sy Sy Rn Sn Ry Ry)",
     3, 2},
    {"the piece dropping into the gap completes a line: a chain", R"(
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO Sy
OO OO Ry OO OO Sy
By By Sy Ry Ry By)",
     2, 1},
    {"a piece held up in the top row fails the board", R"(
Sy OO OO OO OO OO
WL OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO)",
     3, -1},
};

TEST(HandBoards, HaveTheirKnownAnswers) {
    for (const HandBoard& hand : k_HandBoards) {
        SCOPED_TRACE(hand.name);
        // The rows have no "moves" line, so the bound is passed to the search separately instead
        // of being read from the table.
        const solver::BoardTextResult parsed = solver::parseBoardText(hand.rows);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        const PuzzleProof proof = solver::proveNow(parsed.table, hand.bound);
        EXPECT_EQ(proof.moves, hand.moves);
        // Only a solved board has a solution to replay; for the others the expected -1 is the
        // whole check.
        if (proof.solved()) expectGameClears(parsed.table, proof);
    }
}

}  // namespace
