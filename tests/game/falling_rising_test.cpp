/*
 * Checks falling and rising by calling the board routines of `Game` directly, without running the
 * frame loop. Each test lays a board with `layBoard`, alters single fields to reach the moment of
 * interest, runs one routine or a short series of them, and reads the same `panel` cells back.
 * Falling tests repeat one column's frame, while rising tests work on the ring of rows through
 * `MoveUp`, `createNewRow` and `setKindOfCakes`. The first string given to `layBoard` is ring row
 * 1, so the fifth string describes `cell(0, 5)`.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/hosted_game.h"

namespace {

// `layBoard` runs `InitState`, so each test lays its board first and sets special fields
// afterwards; the other way round, the reset could wipe them.
class FallingTest : public ::testing::Test {
  protected:
    testing_support::HostedGame host;
    Game& g = host.game;

    Panel& cell(int x, int y) { return g.panel[x][y]; }
    /// One frame of the board for one column, lowest row first, as the play loop orders it.
    void columnFrame(int x) {
        // Going upwards lets a cell emptied in this frame be seen by the piece above it in the
        // same frame. From the top down, that piece would react one frame late and the frame
        // counts below would change.
        for (int y = 7; y >= 1; --y) {
            g.Delete(x, y);
            g.judgeFall(x, y);
            g.beFall(x, y);
        }
    }
};

// The piece starts in ring row 5, row 6 is empty and row 7 carries the landing. The drop is one
// cell of 150 units; at 4 units a frame, 37 frames cover 148 and the 38th completes it.
TEST_F(FallingTest, AOneCellDropTakes38FramesAndEndsInAJudgedLanding) {
    host.layBoard({"......", "......", "......", "......", "1.....", "......", "2....."});
    const int restingY = cell(0, 5).yPosition;
    int frames = 0;
    // The limit of 100 frames turns a piece that never lands into a failed count instead of an
    // endless loop.
    while (cell(0, 6).cakeState != Game::ON && frames < 100) {
        columnFrame(0);
        ++frames;
    }
    EXPECT_EQ(frames, 38);
    EXPECT_EQ(cell(0, 6).cake, 1);
    // Landing moves the piece into another `Panel`, so the old cell must be left empty, with its
    // own offset and count at zero. Otherwise the next piece to use that cell would start out of
    // place.
    EXPECT_EQ(cell(0, 5).cakeState, Game::OFF);
    EXPECT_EQ(cell(0, 5).yPosition, restingY) << "the cell gives its drop offset back";
    EXPECT_EQ(cell(0, 5).fallCount, 0);
    EXPECT_TRUE(cell(0, 6).waiting);
    EXPECT_TRUE(g.rensaFlag);
}

// Ring rows 3, 4 and 5 hold pieces and row 6 is a gap. With `deleteCount` at 3, the piece in row 5
// blocks for two frames and vanishes in the third, in which the pieces above react at once because
// lower rows run first.
TEST_F(FallingTest, APieceWaitsInMidAirAboveAPieceBeingEatenAndResumesItsDrop) {
    host.layBoard({"......", "......", "4.....", "1.....", "2.....", "......", "3....."});
    cell(0, 4).cakeState = Game::FALL;
    // The count and the offset belong together: 20 counts go with 40 units, two units a count.
    // Setting only one would describe a drop that cannot occur.
    cell(0, 4).fallCount = 20;
    cell(0, 4).yPosition += 40;
    cell(0, 5).cakeState = Game::DEL;  // the piece below is being eaten, three frames are left
    cell(0, 5).deleteCount = 3;
    cell(0, 5).notDeletedYet = false;

    columnFrame(0);
    EXPECT_EQ(cell(0, 4).cakeState, Game::ON) << "it stops where it is";
    // The count is kept rather than cleared while the piece waits, so the drop can later continue
    // from 40 units instead of starting again.
    EXPECT_EQ(cell(0, 4).fallCount, 20);
    EXPECT_FALSE(g.canDelete(0, 5, false)) << "too late to be matched, but it still blocks";
    columnFrame(0);
    EXPECT_EQ(cell(0, 4).fallCount, 20);
    columnFrame(0);  // the piece below is gone
    EXPECT_EQ(cell(0, 5).cakeState, Game::OFF);
    EXPECT_EQ(cell(0, 4).cakeState, Game::FALL);
    EXPECT_EQ(cell(0, 4).fallCount, 22) << "the same drop goes on";
    EXPECT_EQ(cell(0, 3).cakeState, Game::FALL) << "the piece above follows";
}

// Here the eaten piece is itself 60 units down, matching a count of 30. One `Delete` call uses up
// the last frame of `deleteCount` and must undo the offset as well as empty the cell.
TEST_F(FallingTest, APieceEatenHalfWayThroughADropGivesItsOffsetBack) {
    host.layBoard({"......", "......", "......", "......", "1.....", "......", "2....."});
    const int restingY = cell(0, 5).yPosition;
    cell(0, 5).cakeState = Game::DEL;
    cell(0, 5).deleteCount = 1;
    cell(0, 5).fallCount = 30;
    cell(0, 5).yPosition += 60;
    g.Delete(0, 5);
    EXPECT_EQ(cell(0, 5).cakeState, Game::OFF);
    EXPECT_EQ(cell(0, 5).yPosition, restingY);
}

// The selection is a pointer to a cell, not to a piece. When the piece changes cells at the end of
// its 38 frames, the pointer has to be moved along or it would point at the emptied cell.
TEST_F(FallingTest, TheSelectionFollowsADroppingPiece) {
    host.layBoard({"......", "......", "......", "......", "1.....", "......", "2....."});
    g.selectFlag = true;
    g.selectedPanel1 = &cell(0, 5);
    for (int frame = 0; frame < 38; ++frame)
        columnFrame(0);
    EXPECT_TRUE(g.selectFlag);
    EXPECT_EQ(g.selectedPanel1, &cell(0, 6));
}

// Adds helpers for the ring: the row that opens is the one above `createPanelRow`, which itself
// names the slot to be reused next.
class RisingTest : public FallingTest {
  protected:
    int kindsInRow(int y, int kind) {
        int n = 0;
        for (int x = 0; x < Game::k_Columns; ++x)
            n += cell(x, y).cake == kind;
        return n;
    }
    /// Makes ring row 8 the row that opens next, with the two rows above it as given.
    void openRow8After(const std::string& above2, const std::string& above1) {
        // `above2` lands in ring row 6 and `above1` in row 7, directly over row 8.
        host.layBoard({"......", "......", "......", "......", "......", above2, above1});
        g.createPanelRow = 0;  // row 8 is the newest
    }
};

TEST_F(RisingTest, APieceThatLeavesTheTopIsLoggedAndCounted) {
    host.layBoard({"..7...", "......", "......", "......", "......", "......", "......"});
    g.rareNum = 1;
    g.selectFlag = true;
    g.selectedPanel1 = &cell(2, 1);
    // One unit short of a full cell above the top, so a single `MoveUp` brings the row to -150 and
    // sends its pieces out.
    g.panelY[1] = -149;
    g.MoveUp();
    EXPECT_EQ(cell(2, 1).cakeState, Game::OFF);
    EXPECT_EQ(g.scrollOut[2], 1);
    // The piece of kind 7 was included in `rareNum`, so losing it takes the count from 1 to 0. The
    // selection pointed at it and is dropped too.
    EXPECT_EQ(g.rareNum, 0);
    EXPECT_FALSE(g.selectFlag);
    EXPECT_NE(std::find(host.platform.log.lines.begin(), host.platform.log.lines.end(), "2,1 is out"),
              host.platform.log.lines.end());
    EXPECT_EQ(host.effectsPlayed(), std::vector<std::string>{"TsSoundSnd8"});
}

TEST_F(RisingTest, AColumnThatLostThreeOrMorePiecesGetsOnePlatelessPiece) {
    host.layBoard({"......", "......", "......", "......", "......", "......", "......"});
    // Columns 0 and 2 reach the limit of three, column 1 does not. A column that pays out goes
    // back to 0 even from 5, with no remainder carried over, while column 1 keeps its 2.
    g.scrollOut = {5, 2, 3, 0, 0, 0};
    g.createPanelRow = 0;
    g.panelY[0] = -150;
    g.createNewRow();
    EXPECT_EQ(cell(0, 0).color, Game::NOTHING);
    EXPECT_NE(cell(1, 0).color, Game::NOTHING);
    EXPECT_EQ(cell(2, 0).color, Game::NOTHING);
    EXPECT_EQ(g.scrollOut, (std::array<int, 6>{0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(g.panelY[0], 1200) << "one row below the previous newest row";
    EXPECT_EQ(cell(3, 0).cake, Game::k_UndecidedCake);
    EXPECT_EQ(cell(3, 0).yPosition, 1200 + Game::YSPACE);
    EXPECT_EQ(g.createPanelRow, 1);
}

// Both rows above hold the same kind in each column, so every column has one kind forbidden
// vertically, and two equal neighbours on the left can forbid a second. With `cakeNum` at 2 the
// kinds are 0 to 2, which still leaves one choice in the tightest case.
TEST_F(RisingTest, AnOpeningRowNeverCompletesARunOfThree) {
    for (int trial = 0; trial < 300; ++trial) {
        openRow8After("001122", "001122");
        g.cakeNum = 2 + trial % 3;
        g.setKindOfCakes();
        for (int x = 0; x < Game::k_Columns; ++x) {
            const int k = cell(x, 8).cake;
            ASSERT_LE(k, g.cakeNum);
            ASSERT_FALSE(k == cell(x, 7).cake && k == cell(x, 6).cake) << "column " << x;
            if (x >= 2) {
                ASSERT_FALSE(k == cell(x - 1, 8).cake && k == cell(x - 2, 8).cake) << "column " << x;
            }
        }
    }
}

// At most two owed pieces are placed in one row, each adding 1 to `spRare`, and each one beyond
// that adds 10. For 5 owed: 2 placed give 2, the other 3 give 30, hence 32. The debt is cleared in
// full either way.
TEST_F(RisingTest, OwedIkuraBeyondTwoBecomeFattyTunaProgress) {
    struct Case {
        int owed;
        int placed;
        int spRare;
    };
    for (const Case c : {Case{1, 1, 1}, Case{2, 2, 2}, Case{5, 2, 32}, Case{4, 2, 22}}) {
        openRow8After("......", "......");
        g.spMon = c.owed;
        g.spRare = 0;
        g.setKindOfCakes();
        EXPECT_EQ(kindsInRow(8, Game::MONTBLANC), c.placed) << c.owed;
        EXPECT_EQ(g.spMon, 0);
        EXPECT_EQ(g.spRare, c.spRare);
    }
}

TEST_F(RisingTest, IkuraOverflowCompletesAFattyTuna) {
    openRow8After("......", "......");
    g.spMon = 3;
    // The sum lands exactly on 100, the point at which the rare piece is due, and it is placed in
    // the same call that completes it.
    g.spRare = 88;  // + 10 for the third ikura, + 2 for the two placed
    g.setKindOfCakes();
    EXPECT_EQ(kindsInRow(8, Game::RARECHEESE), 1);
    EXPECT_EQ(g.rareNum, 1);
    EXPECT_EQ(g.spRare, 0);
}

TEST_F(RisingTest, FattyTunaNeedsAPlateAndANormalPiece) {
    openRow8After("......", "......");
    // Without a plate in any column there is no cell to take the piece, so the progress must
    // survive the call unspent.
    for (int x = 0; x < Game::k_Columns; ++x)
        cell(x, 8).color = Game::NOTHING;
    g.spRare = 100;
    g.setKindOfCakes();
    EXPECT_EQ(kindsInRow(8, Game::RARECHEESE), 0);
    EXPECT_EQ(g.spRare, 100) << "owed until a later row";

    // Laying the board again gives row 8 its yellow plates back. Four of the six cells then go to
    // the two other special kinds, and the rare piece must not overwrite any of them.
    openRow8After("......", "......");
    g.spMil = 2;
    g.spMon = 2;
    g.spRare = 100;
    g.setKindOfCakes();
    for (int x = 0; x < Game::k_Columns; ++x) {
        EXPECT_TRUE(cell(x, 8).cake <= 4 || cell(x, 8).cake == Game::MONTBLANC ||
                    cell(x, 8).cake == Game::MILLEFEUILLE || cell(x, 8).cake == Game::RARECHEESE);
    }
    EXPECT_EQ(kindsInRow(8, Game::MONTBLANC), 2);
    EXPECT_EQ(kindsInRow(8, Game::MILLEFEUILLE), 2);
    // Comparing with `rareNum` checks that the counter agrees with the board, however many were
    // placed.
    EXPECT_EQ(kindsInRow(8, Game::RARECHEESE), g.rareNum);
}

TEST_F(RisingTest, FastRisingNeverSkipsARow) {
    host.layBoard({"......", "......", "......", "......", "......", "......", "......"});
    int created = 0;
    // Each call moves the board one unit, so 1500 calls make ten rows, more than the nine slots of
    // the ring. Every slot is therefore reused at least once.
    for (int step = 0; step < 1500; ++step) {
        const int before = g.createPanelRow;
        g.MoveUp();
        created += g.createPanelRow != before;
    }
    EXPECT_EQ(created, 10);  // the newest row at 1050 opens after 150 units, then one every 150
    for (int y = 0; y < Game::k_Rows; ++y) {
        const int gap = g.panelY[Game::rowBelow(y)] - g.panelY[y];
        // The newest row is followed in the ring by the oldest one, which lies at the top of the
        // board. That seam is the one place where neighbours in the ring are not neighbours on
        // screen.
        if (y != Game::rowAbove(g.createPanelRow)) {
            EXPECT_EQ(gap, Game::PSIZE) << "row " << y;
        }
    }
}

}  // namespace
