/*
 * Exercises the judging of matches, their points and the swapping of pieces on boards laid out by
 * hand. A test lays seven strings as rows 1 to 7 from the top, with a digit for a piece's kind,
 * sets the few game fields that matter and calls judgeCake on one cell. It then reads the result
 * from the cells and the score, often without running a frame. The swap tests fill in the
 * selection themselves, since swapCakes takes its two cells from there.
 */
#include <gtest/gtest.h>

#include "tests/game/hosted_game.h"

namespace {

class MatchingTest : public ::testing::Test {
  protected:
    testing_support::HostedGame host;
    Game& g = host.game;

    Panel& cell(int x, int y) { return g.panel[x][y]; }
    int deleting() const {
        int n = 0;
        for (const auto& column : host.game.panel) {
            for (const Panel& c : column)
                n += c.cakeState == Game::DEL;
        }
        return n;
    }
};

// The first match of a chain and a later one, with and without fatty tuna on the board.
TEST_F(MatchingTest, PointsArePiecesTimesBasePlusFattyTunaTimesComboTimesTen) {
    struct Case {
        int kind;
        int comboNum;
        int rareNum;
        int points;
    };
    // The bases follow from the numbers: 30 = 3 * 1 * 1 * 10 for the first case, and 270 = 3 * (1
    // + 2) * 3 * 10 for the fifth, where two fatty tuna raise a base of 1 to 3. The last case
    // shows that the eaten pieces leave rareNum before it is added.
    const Case cases[] = {
        {Game::SHORT, 1, 0, 30},         // three tuna open a chain
        {Game::BIG, 2, 0, 120},          // three tuna rolls as its second match
        {Game::CHOCOLATE, 1, 0, 90},     //
        {Game::MONTBLANC, 1, 0, 300},    //
        {Game::PUDDING, 3, 2, 270},      // every counted fatty tuna adds one to the base
        {Game::RARECHEESE, 1, 3, 3000},  // eating three of the three counted leaves none: 3 * 100 * 10
    };
    for (const Case& c : cases) {
        const char k = static_cast<char>('0' + c.kind);
        host.layBoard(
            {"......", "......", "......", "......", "......", "......", std::string(3, k) + "..."});
        // Set after layBoard, which has to start the score over: each round compares the score
        // with that round's points alone.
        g.comboNum = c.comboNum;
        g.rareNum = c.rareNum;
        g.judgeCake(1, 7);
        EXPECT_EQ(g.score, c.points) << "kind " << c.kind;
        EXPECT_EQ(cell(1, 7).point, c.points);
        EXPECT_EQ(cell(1, 7).combo, c.comboNum);
        EXPECT_EQ(g.eraseFlag, 0);
        EXPECT_EQ(deleting(), 3);
    }
}

TEST_F(MatchingTest, CrossEatsBothRunsAndCountsTheOriginOnce) {
    host.layBoard({"......", "......", "......", "......", ".0....", ".0....", "000..."});
    // Column 1 and row 7 give 3 + 3 pieces sharing one cell, so 5 are eaten for 5 * 1 * 1 * 10 =
    // 50 points. Counting the origin in both runs would give 60.
    g.judgeCake(1, 7);
    EXPECT_EQ(deleting(), 5);
    EXPECT_EQ(g.score, 50);
    EXPECT_TRUE(cell(1, 7).xdel && cell(1, 7).ydel);
    EXPECT_TRUE(cell(1, 5).ydel && !cell(1, 5).xdel);
    EXPECT_TRUE(cell(0, 7).xdel && !cell(0, 7).ydel);
}

TEST_F(MatchingTest, ScoreStopsAtTheCap) {
    host.layBoard({"......", "......", "......", "......", "......", "......", "333333"});
    // Ten points are left to the cap, while six pieces at combo 50 are worth at least 6 * 1 * 50 *
    // 10 = 3000, so the sum must be cut off.
    g.score = Game::MAX_VALUE - 10;
    g.comboNum = 50;
    g.judgeCake(0, 7);
    EXPECT_EQ(g.score, Game::MAX_VALUE);
}

TEST_F(MatchingTest, OnlyEndlessGamesScore) {
    for (int mode : {Game::PUZZLE, Game::LESSON}) {
        host.layBoard({"......", "......", "......", "......", "......", "......", "111..."});
        g.gameMode = mode;
        g.score = 4;  // swaps left in a puzzle
        g.judgeCake(0, 7);
        EXPECT_EQ(g.score, 4);
        EXPECT_EQ(cell(0, 7).point, 30);
        EXPECT_EQ(deleting(), 3);
    }
}

TEST_F(MatchingTest, PiecesBeingEatenJoinRunsWhileAtLeast15FramesAreLeft) {
    struct Case {
        int framesLeft;
        bool joins;
    };
    for (const Case c : {Case{95, true}, Case{15, true}, Case{14, false}, Case{3, false}}) {
        host.layBoard({"......", "......", "......", "......", "......", "......", "000..."});
        // Makes (0, 7) a piece eaten earlier: its time is partly gone and it has been counted. The
        // run needs all three cells, so with 14 frames left only two remain and the new piece
        // stays.
        cell(0, 7).cakeState = Game::DEL;
        cell(0, 7).deleteCount = c.framesLeft;
        cell(0, 7).notDeletedYet = false;
        g.judgeCake(2, 7);
        EXPECT_EQ(cell(2, 7).cakeState == Game::DEL, c.joins) << c.framesLeft;
        if (c.joins) {
            EXPECT_EQ(cell(0, 7).deleteCount, Game::MAXDELCOUNT) << "the add-after restarts the eating";
        }
        EXPECT_FALSE(cell(0, 7).notDeletedYet) << "a piece is counted as eaten once only";
    }
}

TEST_F(MatchingTest, WhichCellsMayJoinARun) {
    struct Case {
        int state;
        int deleteCount;
        bool originLanded;
        bool joins;
    };
    // A standing piece joins a landed origin, a falling one joins only an origin that has not
    // landed, and an empty cell is refused.
    const Case cases[] = {
        {Game::ON, 0, true, true},   {Game::FALL, 0, false, true},  {Game::FALL, 0, true, false},
        {Game::DEL, 15, true, true}, {Game::DEL, 14, false, false}, {Game::OFF, 0, false, false},
    };
    host.layBoard({"......", "......", "......", "......", "......", "......", "0....."});
    for (const Case& c : cases) {
        cell(0, 7).cakeState = c.state;
        cell(0, 7).deleteCount = c.deleteCount;
        EXPECT_EQ(g.canDelete(0, 7, c.originLanded), c.joins) << c.state << "/" << c.deleteCount;
    }
}

TEST_F(MatchingTest, VerticalRunsStopAtTheSeamOfTheRing) {
    // Going down from the lowest open row the ring reaches the newest row and then the row that
    // has left the top; going up it stops at rows above -150. Both hold a matching piece here.
    host.layBoard({"......", "......", "......", "......", "......", "......", "2....."});
    cell(0, 8).SetCakeAndColor(2, Game::YELLOW);  // the newest row, as after a game over opened it
    cell(0, 0).SetCakeAndColor(2, Game::YELLOW);  // a piece left in the row above the top
    // In ring order rows 7, 8 and 0 hold three of kind 2 side by side, so a walk that failed to
    // stop would eat them.
    g.judgeCake(0, 7);
    EXPECT_EQ(deleting(), 0);

    host.layBoard({"2.....", "2.....", "......", "......", "......", "......", "......"});
    cell(0, 0).SetCakeAndColor(2, Game::YELLOW);
    g.panelY[0] = -150;
    g.judgeCake(0, 2);
    EXPECT_EQ(deleting(), 0);
}

TEST_F(MatchingTest, FallingPiecesMatchAcrossOnlyAtTheSameDropProgress) {
    struct Case {
        int neighbourState;
        int neighbourFallCount;
        bool matches;
    };
    for (const Case c : {Case{Game::FALL, 10, true}, Case{Game::FALL, 12, false}, Case{Game::ON, 0, false}}) {
        // A row with nothing below it: the pieces are dropping and the origin has not landed.
        host.layBoard({"......", "......", "111...", "......", "......", "......", "......"});
        // The middle piece is the origin, with a fallCount of 10. Its neighbours join at 10, but
        // not at 12, nor when they stand still.
        for (int x = 0; x < 3; ++x) {
            cell(x, 3).cakeState = x == 1 ? Game::FALL : c.neighbourState;
            cell(x, 3).fallCount = x == 1 ? 10 : c.neighbourFallCount;
        }
        g.judgeCake(1, 3);
        EXPECT_EQ(deleting() == 3, c.matches) << c.neighbourState << "/" << c.neighbourFallCount;
    }
}

TEST_F(MatchingTest, NewestRowAndStonesNeverMatch) {
    host.layBoard({"......", "......", "......", "......", "......", "......", "SSS..."});
    cell(0, 8).waiting = true;
    g.judgeCake(0, 8);  // six closed cases in a row
    g.judgeCake(0, 7);
    EXPECT_EQ(deleting(), 0);
    EXPECT_FALSE(cell(0, 8).waiting);
}

TEST_F(MatchingTest, AnAddAfterOfFattyTunaTakesOnlyTheNewPieceOffTheCount) {
    // Three fatty tuna are being eaten and were counted off then; a fourth lands beside them.
    host.layBoard({"......", "......", "......", "......", "......", "......", "7777.."});
    for (int x = 0; x < 3; ++x) {
        cell(x, 7).cakeState = Game::DEL;
        cell(x, 7).deleteCount = 60;
        cell(x, 7).notDeletedYet = false;
    }
    // The three pieces already counted off leave 1 for the newcomer. Taking off all four would
    // give -3, yet all four are paid for: 4 * 100 * 10 = 4000.
    g.rareNum = 1;
    g.judgeCake(3, 7);
    EXPECT_EQ(g.rareNum, 0);
    EXPECT_EQ(g.score, 4 * 100 * 10);
}

class SwapTest : public MatchingTest {
  protected:
    void select(int x1, int y1, int x2, int y2) {
        g.selectFlag = true;
        g.selectedPanel1 = &cell(x1, y1);
        g.selectedPanel2 = &cell(x2, y2);
    }
};

TEST_F(SwapTest, PlatesDecideWhichPiecesExchange) {
    struct Case {
        const char* plates;
        int state2;
        bool accepted;
    };
    // The two letters are the plates of cells (0, 7) and (1, 7). Equal colours exchange, A goes
    // with Y and with G, and N refuses even an A or another N. With equal plates a falling second
    // piece is accepted and one being eaten is not.
    const Case cases[] = {
        {"YY", Game::ON, true},  {"YR", Game::ON, false}, {"YA", Game::ON, true},   {"AG", Game::ON, true},
        {"NA", Game::ON, false}, {"NN", Game::ON, false}, {"GG", Game::FALL, true}, {"GG", Game::DEL, false},
    };
    for (const Case& c : cases) {
        std::string plates = std::string(c.plates) + "YYYY";
        host.layBoard({"......", "......", "......", "......", "......", "......", "120000"},
                      {"YYYYYY", "YYYYYY", "YYYYYY", "YYYYYY", "YYYYYY", "YYYYYY", plates});
        cell(1, 7).cakeState = c.state2;
        host.step();  // a fresh journal
        select(0, 7, 1, 7);
        g.swapCakes();
        EXPECT_EQ(g.swappingNow, c.accepted) << c.plates;
        EXPECT_FALSE(g.selectFlag);
        EXPECT_EQ(host.effectsPlayed(), std::vector<std::string>{c.accepted ? "TsSoundSnd5" : "TsSoundSnd7"});
        // An accepted swap is not run to its end here, and the flag would otherwise carry over
        // into the next case.
        g.swappingNow = false;
    }
}

TEST_F(SwapTest, ThePieceSelectedTwiceIsRefused) {
    host.layBoard({"......", "......", "......", "......", "......", "......", "120000"});
    select(0, 7, 0, 7);
    g.swapCakes();
    EXPECT_FALSE(g.swappingNow);
    EXPECT_FALSE(g.selectFlag);
}

TEST_F(SwapTest, FarApartPiecesExchangeAfterElevenFramesAndAreJudged) {
    // Opposite corners: the top left of the board and the bottom right.
    host.layBoard({"2.....", "......", "......", "......", "......", "......", "...221"});
    select(0, 1, 5, 7);
    g.swapCakes();
    // After ten frames the pieces still hold their old places; the eleventh exchanges them and
    // judges them at once. The 2 lands beside 22 in row 7, making three for 3 * 1 * 1 * 10 = 30
    // points.
    host.step(10);
    EXPECT_TRUE(g.swappingNow);
    EXPECT_EQ(cell(0, 1).cake, 2);
    host.step();
    EXPECT_FALSE(g.swappingNow);
    EXPECT_EQ(cell(0, 1).cake, 1);
    EXPECT_EQ(cell(5, 7).cake, 2);
    EXPECT_EQ(deleting(), 3);
    EXPECT_EQ(g.score, 30);
}

TEST_F(SwapTest, EverySwapOfAPuzzleCountsAndTheLastMakesTheVerdictDue) {
    host.layBoard({"......", "......", "......", "......", "......", "......", "120000"});
    g.gameMode = Game::PUZZLE;
    g.score = 2;
    // swapCakeNow is called directly, so no frames are needed for the exchange. The score counts
    // down from 2, and puzzleState turns to 1 only when it reaches 0.
    for (int swapsLeft : {1, 0}) {
        select(0, 7, 1, 7);
        g.swapCakes();
        g.swapCakeNow();
        EXPECT_EQ(g.score, swapsLeft);
        EXPECT_EQ(g.puzzleState, swapsLeft == 0 ? 1 : 0);
    }
}

}  // namespace
