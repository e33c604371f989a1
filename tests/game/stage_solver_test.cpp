// Every puzzle stage can be emptied within its moves, and not in fewer at rest.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/hosted_game.h"
#include "tests/game/stage_solver.h"

namespace {

using testing_support::StageSolver;

class EveryStage : public ::testing::TestWithParam<int> {};

TEST_P(EveryStage, IsClearedWithinItsMovesAndNotInFewer) {
    const int stage = GetParam();
    testing_support::HostedGame host;
    Game& g = host.game;
    // Element 0 of a stage's table is its number of moves. It is both the limit of the search and
    // the length expected, so a longer way cannot be found and a shorter one fails the comparison
    // below.
    const int moves = g.stageData.GetStageInfo(stage, 0);
    StageSolver solver(g);
    // Laid here only to capture the board's text for the failure messages.
    g.setStage(stage, true);
    const std::string board = StageSolver::describe(solver.capture());
    const StageSolver::Result result = solver.solve(stage, moves);
    ASSERT_TRUE(result.solved) << (result.exhaustive ? "no way within the moves" : "search budget spent")
                               << " for\n"
                               << board;
    EXPECT_EQ(static_cast<int>(result.swaps.size()), moves) << "a shorter way exists for\n" << board;
    // play loads the stage itself, so it does not matter on which board the search left the game.
    EXPECT_EQ(solver.play(stage, result.swaps), 3) << "the way found does not clear\n" << board;
    std::string way;
    for (const auto& s : result.swaps)
        way += " (" + std::to_string(s.x1) + "," + std::to_string(s.y1) + ")-(" + std::to_string(s.x2) + "," +
               std::to_string(s.y2) + ")";
    RecordProperty("way", way);
}

// Range leaves out its end, so the stages run from 1 to 50.
INSTANTIATE_TEST_SUITE_P(Stages, EveryStage, ::testing::Range(1, 51),
                         [](const auto& stageInfo) { return "stage" + std::to_string(stageInfo.param); });

}  // namespace
