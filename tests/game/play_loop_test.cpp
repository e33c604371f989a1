/*
 * Checks the rules of a running game: the level table, scoring and chains, danger levels, game
 * over, pause, and the verdict on a puzzle. A test usually lays a board as text, sets a few fields
 * by hand, and then either calls one judging method directly or steps frames and reads the game's
 * fields. Sounds and saves are read from the journal, which covers a single frame, so those checks
 * must follow the very step that caused them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/hosted_game.h"

namespace {

using Op = Tessel::FrameJournal::SoundCall::Op;

// Shares one hosted game per test. Tests that loop over cases lay a new board for each case, or
// set the fields under test again, since the game carries its state over.
class PlayLoopTest : public ::testing::Test {
  protected:
    testing_support::HostedGame host;
    Game& g = host.game;

    Panel& cell(int x, int y) { return g.panel[x][y]; }
    /// Marks `n` pieces, column by column from the bottom, as matched since the last frame.
    void markEaten(int n) {
        // Columns are scanned from row 7 upwards, and cells that are not ON are passed over. If
        // the board has fewer such pieces than `n`, fewer are marked and nothing reports it, so
        // the board must be large enough.
        for (int x = 0; x < Game::k_Columns && n > 0; ++x) {
            for (int y = 7; y >= 1 && n > 0; --y) {
                if (cell(x, y).cakeState != Game::ON) continue;
                g.beDelete(x, y);
                --n;
            }
        }
        // Zero stands for an erase under way, the same value the chain test below waits on; the
        // next step then counts the marked pieces.
        g.eraseFlag = 0;
    }
    bool stopped(Tessel::TsSoundTrack track) {
        const auto& sounds = host.journal().sounds;
        return std::any_of(sounds.begin(), sounds.end(),
                           [track](const auto& call) { return call.op == Op::Stop && call.track == track; });
    }
    static const std::vector<std::string>& fullBoard() {
        static const std::vector<std::string> rows(7, "012012");
        return rows;
    }
};

TEST_F(PlayLoopTest, LevelTable) {
    struct Case {
        int level, cakeNum, colorNum, scrollFrequency;
    };
    // The levels sit at the edges of the table's bands. From level 1 to 5 scrollFrequency falls
    // from 5 to 1, then level 6 adds a third kind and goes back to 4. Levels 18 and 21 have fewer
    // kinds than the levels tested around them, and 999 shows that the values of level 24 still
    // hold far beyond it.
    const Case cases[] = {
        {1, 2, 2, 5},  {5, 2, 2, 1},  {6, 3, 2, 4},  {9, 3, 2, 1},   {10, 4, 2, 4},
        {13, 4, 2, 1}, {14, 4, 3, 4}, {17, 4, 3, 1}, {18, 2, 3, 0},  {19, 4, 3, 2},
        {21, 3, 3, 0}, {23, 4, 3, 1}, {24, 4, 3, 0}, {999, 4, 3, 0},
    };
    for (const Case& c : cases) {
        g.level = c.level;
        g.SetLevel();
        EXPECT_EQ(g.cakeNum, c.cakeNum) << "level " << c.level;
        EXPECT_EQ(g.colorNum, c.colorNum) << "level " << c.level;
        EXPECT_EQ(g.scrollFrequency, c.scrollFrequency) << "level " << c.level;
    }
}

// Level 18 has scrollFrequency 0, which moves the board on every frame: three steps take exactly
// three units off panelY.
TEST_F(PlayLoopTest, Level18RisesOneUnitEveryFrame) {
    host.layBoard({"......", "......", "......", "......", "......", "......", "012012"});
    g.level = 18;
    g.SetLevel();
    const int before = g.panelY[7];
    host.step(3);
    EXPECT_EQ(g.panelY[7], before - 3);
}

TEST_F(PlayLoopTest, PiecesEatenAtOnceCountForLevelAndIkura) {
    struct Case {
        int eaten, level, rest, spMon;
    };
    // `rest` counts down from 25, so 24 pieces leave 1, 25 reach level 2 with a fresh 25, and 26
    // carry one piece over to leave 24. spMon gains one for each piece beyond the first three: 7 -
    // 3 = 4. The board holds 30 pieces, enough for the largest case.
    for (const Case c : {Case{3, 1, 22, 0}, Case{4, 1, 21, 1}, Case{7, 1, 18, 4}, Case{24, 1, 1, 21},
                         Case{25, 2, 25, 22}, Case{26, 2, 24, 23}}) {
        host.layBoard({"......", "......", "012012", "120120", "201201", "012012", "120120"});
        g.level = 1;
        markEaten(c.eaten);
        host.step();
        EXPECT_EQ(g.level, c.level) << c.eaten;
        EXPECT_EQ(g.rest, c.rest) << c.eaten;
        EXPECT_EQ(g.spMon, c.spMon) << c.eaten;
        EXPECT_EQ(g.erasePanels, c.eaten);
        EXPECT_EQ(g.comboNum, 2) << "one match, however many pieces";
        EXPECT_EQ(g.face, Game::HAPPY);
        const auto effects = host.effectsPlayed();
        EXPECT_EQ(std::count(effects.begin(), effects.end(), "TsSoundSnd6"), 1);
        // One level-up sound is due when the level reaches 2 and none while it stays at 1.
        EXPECT_EQ(std::count(effects.begin(), effects.end(), "TsSoundSnd13"), c.level - 1);
        if (c.level == 2) {
            EXPECT_EQ(g.scrollFrequency, 4);
        }
    }
}

TEST_F(PlayLoopTest, ChainOfThreeMatchesScoresByMatchNumberAndOwesSeaUrchins) {
    // A swap made the tuna run; the tuna roll above drops onto the two beside it, and the two
    // flounders above those drop beside the third.
    host.layBoard({"......", "......", "......", "......", "......", "..344.", "000334"});
    g.judgeCake(0, 7);
    // judgeCake scores the first match at once, before a frame has run, so that gain is taken from
    // the score itself and the loop collects the later ones.
    std::vector<int> gains{g.score};
    int highestCombo = g.comboNum;
    for (int frame = 0; frame < 600 && g.eraseFlag == 0; ++frame) {
        const int before = g.score;
        host.step();
        if (g.score != before) gains.push_back(g.score - before);
        highestCombo = std::max(highestCombo, g.comboNum);
    }
    // The gains are 30 times the square of the match number: 30 * 1, 30 * 4, 30 * 9. comboNum
    // rests at 1 and rises by one per match, so it peaks at 4 while maxCombo records 3.
    EXPECT_EQ(gains, (std::vector<int>{30, 120, 270}));
    EXPECT_EQ(highestCombo, 4);
    EXPECT_EQ(g.maxCombo, 3);
    EXPECT_EQ(g.spMil, 2);
    EXPECT_EQ(g.comboNum, 1);
    EXPECT_EQ(g.eraseFlag, 1);
    EXPECT_EQ(g.erasePanels, 9);
    // Indexed by kind: three pieces each of kinds 0, 3 and 4, which add up to the nine in
    // erasePanels.
    EXPECT_EQ(g.deletedCakes, (std::array<int, 8>{3, 0, 0, 3, 3, 0, 0, 0}));
    EXPECT_EQ(host.platform.device.vibrations, (std::vector<int>{25, 25}))
        << "a tick for each step after the first";
}

TEST_F(PlayLoopTest, DangerLevelsAndTheirHysteresis) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int before;
        int after;
    };
    const std::string e = "......";
    const std::string f = "012012";
    // `before` matters because the same board can give two results. With ".12012" in two rows,
    // column 0 is three pieces high: that is too low to start danger from 0, yet a single such
    // column does not end danger that is already at 1.
    const Case cases[] = {
        {"every column at height 5", {e, e, f, f, f, f, f}, 0, 1},
        {"one column below 4 keeps danger", {e, e, ".12012", ".12012", f, f, f}, 1, 1},
        {"one column below 4 starts none", {e, e, ".12012", ".12012", f, f, f}, 0, 0},
        {"two columns below 4 end it", {e, e, "..2012", "..2012", f, f, f}, 1, 0},
        {"the six lower rows full", {e, f, f, f, f, f, f}, 0, 2},
        {"every cell full", {f, f, f, f, f, f, f}, 1, 3},
        {"a stone does not count as full", {"S12012", f, f, f, f, f, f}, 1, 2},
    };
    for (const Case& c : cases) {
        host.layBoard(c.rows);
        g.isDanger = c.before;
        g.judgeDanger();
        EXPECT_EQ(g.isDanger, c.after) << c.name;
    }
    // This board measured 3 above; in a puzzle isDanger keeps the 0 it had.
    host.layBoard(fullBoard());
    g.gameMode = Game::PUZZLE;
    EXPECT_EQ(g.judgeDanger(), 42);
    EXPECT_EQ(g.isDanger, 0) << "measured only in Endless games";
}

TEST_F(PlayLoopTest, AJumpFromNoDangerToAFullBoardSwitchesTheTuneThenEndsTheGame) {
    host.layBoard(fullBoard());
    // The first step raises isDanger from 0 to 3 and changes the tune while play goes on; the game
    // over comes one step later.
    host.step();
    EXPECT_EQ(g.isDanger, 3);
    EXPECT_EQ(g.playState, 0);
    EXPECT_EQ(host.tunesPlayed(), std::vector<std::string>{"TsSoundSnd4"});

    host.step();
    EXPECT_EQ(g.playState, Game::GAMEOVER);
    EXPECT_EQ(g.nowBGM, 99);
    EXPECT_TRUE(stopped(Tessel::TsSoundTrack::BGM1));
    EXPECT_EQ(host.effectsPlayed(), std::vector<std::string>{"TsSoundSnd9"});
    EXPECT_EQ(host.platform.device.vibrations, std::vector<int>{300});
    EXPECT_EQ(g.face, Game::OVER);
    EXPECT_EQ(g.showDemo, 2);
    // The demo setting first, then the records: five scores with their stamps, and the level.
    ASSERT_EQ(host.journal().saves.size(), 1u + 5u * 7u + 7u);
    EXPECT_EQ(host.journal().saves[0].key, "showDemo");
    EXPECT_EQ(host.journal().saves[0].value, 2.0f);
    for (int x = 0; x < Game::k_Columns; ++x)
        EXPECT_LE(cell(x, 8).cake, 2) << "the closed row opens";

    const auto board = g.panelY;
    // Eighty frames run past the end of the count, which shows that finishCount stops at 70.
    for (int frame = 0; frame < 80; ++frame) {
        host.step();
        if (g.finishCount == 69) {
            EXPECT_EQ(host.effectsPlayed(), std::vector<std::string>{"TsSoundSnd10"});
        }
    }
    EXPECT_EQ(g.finishCount, 70);
    EXPECT_EQ(g.panelY, board) << "the board stands still after the game over";
}

TEST_F(PlayLoopTest, PauseFreezesTimeBannerAndBoard) {
    host.layBoard({"......", "......", "......", "......", "......", "......", "012012"});
    // A fast scroll makes a board that is not held show its movement within the ten frames.
    g.scrollFrequency = 1;
    g.normaCount = 50;
    g.playState = Game::PAUSE;
    const auto board = g.panelY;
    host.step(10);
    EXPECT_EQ(g.timeElapsed, 0);
    EXPECT_EQ(g.normaCount, 50);
    EXPECT_EQ(g.panelY, board);

    g.playState = 0;
    g.swappingNow = true;  // a swap animation freezes the board, but not the danger step
    g.changeCount = 100;
    host.step(10);
    // Both counters move by one per frame: timeElapsed from 0 to 10, normaCount from 50 to 40.
    EXPECT_EQ(g.timeElapsed, 10);
    EXPECT_EQ(g.normaCount, 40);
    EXPECT_EQ(g.panelY, board);
}

class PuzzleVerdictTest : public PlayLoopTest {
  protected:
    void layPuzzle(const std::vector<std::string>& rows) {
        host.layBoard(rows);
        g.gameMode = Game::PUZZLE;
        g.level = 5;
        // Stones replace the undecided pieces that layBoard puts in the closed row, so that row
        // adds no piece to be cleared.
        for (int x = 0; x < Game::k_Columns; ++x)
            g.panel[x][8].SetCakeAndColor(Game::STONE, Game::NOTHING);
    }
};

TEST_F(PuzzleVerdictTest, LastPiecesEatenBesideStonesSolveThePuzzle) {
    layPuzzle({"......", "......", "......", "......", "......", "S....S", "000SSS"});
    g.judgeCake(0, 7);
    // The loop ends on the frame that gives the verdict, so the journal read below still holds
    // that frame's sounds and its single save. The limit of 200 keeps a missing verdict from
    // hanging the test.
    for (int frame = 0; frame < 200 && g.puzzleState == 0; ++frame)
        host.step();
    EXPECT_EQ(g.puzzleState, 3);
    EXPECT_EQ(g.face, Game::VERYHAPPY);
    EXPECT_EQ(g.nowBGM, 99);
    EXPECT_TRUE(stopped(Tessel::TsSoundTrack::BGM1));
    EXPECT_EQ(host.effectsPlayed(), std::vector<std::string>{"TsSoundSnd11"});
    // puzzleClear and its storage key count from 0, so level 5 is entry 4.
    EXPECT_EQ(g.puzzleClear[4], 1);
    ASSERT_EQ(host.journal().saves.size(), 1u);
    EXPECT_EQ(host.journal().saves[0].key, "puzzleClear4");
    EXPECT_EQ(host.journal().saves[0].value, 1.0f);
    EXPECT_EQ(g.level, 5) << "no level ups in a puzzle";
}

TEST_F(PuzzleVerdictTest, APieceLeftFailsThePuzzleOnceTheBoardHasSettled) {
    layPuzzle({"......", "......", "......", "......", "......", "......", "1SSSSS"});
    g.puzzleState = 1;  // the last swap was made
    int frames = 0;
    while (g.puzzleState == 1 && frames < 100) {
        host.step();
        ++frames;
    }
    // The verdict waits for the board to settle: puzzleState stays 1 for eleven frames and changes
    // on the twelfth.
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(g.puzzleState, 2);
    EXPECT_EQ(g.face, 6);
    EXPECT_EQ(host.effectsPlayed(), std::vector<std::string>{"TsSoundSnd9"});
    EXPECT_EQ(g.puzzleClear[4], 0);
}

}  // namespace
