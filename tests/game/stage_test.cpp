/*
 * Checks the tables that a board number selects and the playing board the game builds from them.
 * The first two tests read a Stage directly, where element 0 holds the moves and the cells begin
 * at k_FirstCell. The fixture's tests go through setStage on a hosted game and compare the panels,
 * flags and mode it leaves behind. The two halves meet in the score, which setStage fills with the
 * moves: 2 for stage 14.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/content/stage.h"
#include "tests/game/hosted_game.h"

namespace {

TEST(StageTables, BoardNumbersChooseTheirTables) {
    Stage stage;
    struct Case {
        int board;
        int moves;
        int cellOfRow7Column2;
    };
    const Case cases[] = {
        {0, 1, Stage::OO},  {-3, 1, Stage::OO},   {1, 1, Stage::Ry},   {14, 2, Stage::Sb},
        {25, 3, Stage::Bb}, {36, 4, Stage::WL},   {51, 99, Stage::Rb}, {61, 99, Stage::Sg},
        {62, 1, Stage::OO}, {1000, 1, Stage::OO},
    };
    for (const Case& c : cases) {
        const Stage::Table& table = stage.GetStageData(c.board);
        EXPECT_EQ(table[0], c.moves) << "board " << c.board;
        // Rows count from 0 and hold six cells, so row 7, column 2 lies 6 * 7 + 2 = 44 cells after
        // the first.
        EXPECT_EQ(table[Stage::k_FirstCell + 6 * 7 + 2], c.cellOfRow7Column2) << "board " << c.board;
        // The address is the same for all boards, so a reference kept from an earlier call shows
        // the newer board after the next one.
        EXPECT_EQ(&table, &stage.stage_data) << "the table handed out is kept";
        EXPECT_EQ(stage.GetStageInfo(c.board, 0), c.moves) << "board " << c.board;
    }
    EXPECT_EQ(stage.GetStageInfo(1, 54), 0) << "outside the table";
    EXPECT_EQ(stage.GetStageInfo(1, -1), 0) << "outside the table";
}

TEST(StageTables, EveryPuzzleHasItsMovesAndOnlyTheCodesOfThePuzzles) {
    const int moves[Stage::k_PuzzleStages] = {
        1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 2, 3, 2, 2, 1, 2, 2, 2, 2, 3, 2, 3, 4, 2, 3,
        1, 3, 4, 2, 3, 2, 2, 2, 2, 2, 4, 5, 2, 4, 3, 4, 4, 3, 2, 2, 2, 2, 3, 3, 3,
    };
    Stage stage;
    for (int s = 1; s <= Stage::k_PuzzleStages; ++s) {
        const Stage::Table& table = stage.GetStageData(s);
        EXPECT_EQ(table[0], moves[s - 1]) << "stage " << s;
        for (int n = 1; n < Stage::k_FirstCell; ++n)
            EXPECT_EQ(table[n], 0) << "stage " << s << " element " << n;
        for (int n = Stage::k_FirstCell; n < Stage::k_TableSize; ++n) {
            const int code = table[n];
            // A code that leaves 5 when divided by 7, such as 5 or 12, does not count as sushi. WL
            // and OO are let through by name below.
            const bool sushi = code >= 0 && code <= Stage::Ma && code % 7 != 5;
            EXPECT_TRUE(sushi || code == Stage::WL || code == Stage::OO) << "stage " << s << " element " << n;
        }
    }
}

class StageLoaderTest : public ::testing::Test {
  protected:
    testing_support::HostedGame host;
    // Has to stay below host, since members are initialised in the order of their declaration.
    Game& g = host.game;
};

TEST_F(StageLoaderTest, APuzzleStageIsLaidAtItsFinalHeightOnAFloorOfStones) {
    // Leftovers of an earlier game, each unlike the value expected later, so that the checks show
    // setStage resetting them.
    g.score = 777;
    g.isTouchingPlayBotton = true;
    g.isTouchingReturnBotton = true;
    g.puzzleState = 3;
    g.puzzleCheck = 9;
    g.setStage(14, true);

    EXPECT_EQ(g.gameState, Game::PLAYING);
    EXPECT_EQ(g.gameMode, Game::PUZZLE);
    EXPECT_EQ(g.playState, 0);
    EXPECT_EQ(g.playSwitch, 0);
    EXPECT_EQ(g.normaSelect, -1);
    EXPECT_EQ(g.puzzleState, 0);
    EXPECT_EQ(g.puzzleCheck, 0);
    EXPECT_FALSE(g.isTouchingPlayBotton);
    EXPECT_FALSE(g.isTouchingReturnBotton);
    EXPECT_EQ(g.score, 2);

    struct Cell {
        int x, y, cake, color, state;
    };
    const Cell cells[] = {
        {2, 3, Game::PUDDING, Game::RED, Game::ON},
        {3, 3, Game::PUDDING, Game::GREEN, Game::ON},
        {1, 5, Game::PUDDING, Game::YELLOW, Game::ON},
        {1, 6, Game::STONE, Game::NOTHING, Game::ON},
        {3, 7, Game::SHORT, Game::YELLOW, Game::ON},
        {0, 0, 0, 0, Game::OFF},
        {5, 7, 0, 0, Game::OFF},
        {0, 8, Game::STONE, Game::NOTHING, Game::ON},
        {5, 8, Game::STONE, Game::NOTHING, Game::ON},
    };
    for (const Cell& c : cells) {
        const Panel& p = g.panel[c.x][c.y];
        EXPECT_EQ(p.cake, c.cake) << c.x << "," << c.y;
        EXPECT_EQ(p.color, c.color) << c.x << "," << c.y;
        EXPECT_EQ(p.cakeState, c.state) << c.x << "," << c.y;
    }
    for (int y = 0; y < Game::k_Rows; ++y) {
        // panelY and yPosition count from different origins: row 1 has panelY 0 but yPosition 310,
        // and the two stay 310 apart in each row.
        EXPECT_EQ(g.panelY[y], 150 * y - 150);
        for (int x = 0; x < Game::k_Columns; ++x) {
            const Panel& p = g.panel[x][y];
            EXPECT_EQ(p.xPosition, 90 + 150 * x);
            EXPECT_EQ(p.yPosition, 160 + 150 * y);
            EXPECT_EQ(p.xRow, x);
            EXPECT_EQ(p.yRow, y);
        }
    }
}

TEST_F(StageLoaderTest, ALessonBoardStandsOnStonesOfRandomPlatesAndOpensItsPage) {
    // Ten loads of six stones give sixty plates, enough that a colour is hardly ever missing by
    // chance.
    std::set<int> plates;
    for (int n = 0; n < 10; ++n) {
        g.setStage(58, false);
        EXPECT_EQ(g.gameMode, Game::LESSON);
        EXPECT_EQ(g.gameState, Game::PLAYING);
        EXPECT_EQ(g.playSwitch, 1);
        EXPECT_EQ(g.scrollFrequency, 1);
        EXPECT_EQ(g.normaSelect, -1);
        EXPECT_EQ(g.score, 99);
        EXPECT_EQ(g.panel[0][6].cake, Game::ROLL);
        EXPECT_EQ(g.panel[0][6].color, Game::GREEN);
        for (int x = 0; x < Game::k_Columns; ++x) {
            const Panel& p = g.panel[x][8];
            EXPECT_EQ(p.cake, Game::STONE);
            EXPECT_EQ(p.cakeState, Game::ON);
            plates.insert(p.color);
        }
    }
    EXPECT_EQ(plates, (std::set<int>{Game::YELLOW, Game::GREEN, Game::RED}));
}

TEST_F(StageLoaderTest, TheEmptyBoardLeavesOnlyTheFloor) {
    g.setStage(62, false);
    for (int x = 0; x < Game::k_Columns; ++x) {
        // Stops before row 8, where the floor lies.
        for (int y = 0; y < 8; ++y)
            EXPECT_EQ(g.panel[x][y].cakeState, Game::OFF) << x << "," << y;
    }
}

}  // namespace
