// Selecting and swapping pieces by touch on the playing screen of an Endless game.
#include <gtest/gtest.h>

#include "tests/game/finger.h"

namespace {

using Strings = std::vector<std::string>;

// No three of a kind anywhere, so that nothing is eaten unless a test makes it so, and far from
// full, so that the game goes on. Ring row 1 is the top row, its top edge at canvas y 310; column
// 0's left edge is at x 90.
const Strings k_Kinds = {"0.....", "1.....", "2.....", "012012", "120120", "201201", "012012"};
const Strings k_Plates = {"YYYYYY", "GYYYYY", "YYYYYY", "YGYGYG", "GYGYNA", "YGYGYG", "GYGYGY"};

class TouchBoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host.layBoard(k_Kinds, k_Plates);
        host.step();
    }

    /// The middle of the cell in `column` and ring row `row` (1 … 7 are the rows in play).
    static int midX(int column) { return Game::XSPACE + Game::PSIZE * column + Game::PSIZE / 2; }
    static int midY(int row) { return Game::YSPACE + Game::PSIZE * (row - 1) + Game::PSIZE / 2; }

    testing_support::HostedGame host;
    testing_support::Finger finger{host};
    Game& g = host.game;
};

using Sounds = std::vector<std::string>;

TEST_F(TouchBoardTest, TheBoardsEdgesDecideWhatATouchDown) {
    struct Case {
        int x, y;
        bool somethingSelected;  // before the touch: the piece of column 1, row 2
        int column, row;         // the piece selected after it, -1 for none
        Sounds sounds;
    };
    const Case cases[] = {
        {90, 311, false, 0, 1, {"TsSoundSnd5"}},    // column 0's top-left corner is on the board
        {89, 311, true, -1, -1, {}},                // the strip of the left button, above it: cancels
        {77, 600, true, -1, -1, {}},                // left of everything: cancels
        {989, 1359, false, 5, 7, {"TsSoundSnd5"}},  // the board's bottom-right corner
        {990, 600, true, -1, -1, {}},               // right of the board: cancels
        {600, 1370, true, -1, -1, {}},              // below the board, off the buttons: cancels
        {midX(4), midY(5), false, -1, -1, {"TsSoundSnd7"}},  // a piece without a plate is refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "touch at " << c.x << ", " << c.y);
        g.selectFlag = c.somethingSelected;
        g.selectedPanel1 = &g.panel[1][2];
        finger.down(c.x, c.y);
        EXPECT_EQ(host.effectsPlayed(), c.sounds);
        EXPECT_EQ(g.selectFlag, c.column >= 0);
        if (c.column >= 0) {
            EXPECT_EQ(g.selectedPanel1, &g.panel[c.column][c.row]);
        }
        finger.up(c.x, c.y);
        finger.idle();
        EXPECT_FALSE(g.swappingNow);
    }
}

TEST_F(TouchBoardTest, TwoPiecesOnPlatesOfOneColourSwap) {
    finger.tap(midX(0), midY(4));  // kind 0 on yellow
    ASSERT_TRUE(g.selectFlag);
    finger.down(midX(2), midY(4));  // kind 2 on yellow
    EXPECT_EQ(host.effectsPlayed(), Sounds{"TsSoundSnd5"});
    EXPECT_TRUE(g.swappingNow);
    EXPECT_FALSE(g.selectFlag);
    EXPECT_EQ(g.touchedCake, &g.panel[2][4]);
    finger.up(midX(2), midY(4));
    finger.idle(11);
    EXPECT_FALSE(g.swappingNow);
    EXPECT_EQ(g.panel[0][4].cake, 2);
    EXPECT_EQ(g.panel[2][4].cake, 0);
}

TEST_F(TouchBoardTest, PiecesOnPlatesOfTwoColoursAreRefused) {
    finger.tap(midX(0), midY(4));   // yellow
    finger.down(midX(1), midY(4));  // green
    EXPECT_EQ(host.effectsPlayed(), Sounds{"TsSoundSnd7"});
    EXPECT_FALSE(g.swappingNow);
    EXPECT_FALSE(g.selectFlag);
    EXPECT_EQ(g.panel[0][4].cake, 0);
    EXPECT_EQ(g.panel[1][4].cake, 1);
}

TEST_F(TouchBoardTest, TouchesDuringASwapAreIgnoredWithoutSound) {
    finger.tap(midX(0), midY(4));
    finger.down(midX(2), midY(4));
    finger.up(midX(2), midY(4));
    finger.idle();
    ASSERT_TRUE(g.swappingNow);

    finger.down(midX(4), midY(4));
    EXPECT_TRUE(host.effectsPlayed().empty());
    EXPECT_FALSE(g.selectFlag);
    EXPECT_EQ(g.touchedCake, nullptr);
    finger.up(midX(4), midY(4));
    finger.idle(10);
    EXPECT_FALSE(g.swappingNow);
    EXPECT_FALSE(g.selectFlag);
    EXPECT_EQ(g.panel[4][4].cake, 1);  // untouched by the ignored touch
}

TEST_F(TouchBoardTest, OnlyTheTouchDownActsOnTheBoard) {
    finger.down(midX(0), midY(4));
    finger.move(midX(2), midY(4));  // slides onto a piece it could swap with
    finger.up(midX(2), midY(4));
    finger.idle();
    EXPECT_TRUE(g.selectFlag);
    EXPECT_EQ(g.selectedPanel1, &g.panel[0][4]);
    EXPECT_FALSE(g.swappingNow);
}

TEST_F(TouchBoardTest, TheClosedNewestRowIsRefused) {
    // Halfway through a rise the newest row already shows inside the board's box.
    for (auto& column : g.panel) {
        for (Panel& cell : column)
            cell.yPosition -= 50;
    }
    finger.down(midX(0), 1340);
    EXPECT_EQ(host.effectsPlayed(), Sounds{"TsSoundSnd7"});
    EXPECT_FALSE(g.selectFlag);
    EXPECT_EQ(g.touchedCake, nullptr);
}

}  // namespace
