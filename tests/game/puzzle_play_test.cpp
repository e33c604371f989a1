// Playing a puzzle stage by touch, from the first swap to the verdict and back to the stage menu.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/finger.h"

namespace {

using testing_support::HostedGame;

struct Cell {
    int column, row;
};
struct Swap {
    Cell a, b;
};

class PuzzlePlayTest : public ::testing::Test {
  protected:
    void start(int stage) {
        g.level = stage;
        g.setStage(stage, true);
        host.step();
    }
    void tap(Cell c) {
        // 75 is half a cell, so the tap lands in the middle of the cell and clear of its edges.
        finger.tap(Game::XSPACE + Game::PSIZE * c.column + 75, 160 + Game::PSIZE * c.row + 75);
    }
    /// Swaps two pieces and waits until the board is at rest again.
    void swap(const Swap& s) {
        tap(s.a);
        tap(s.b);
        // Both conditions are needed: swappingNow covers the swap animation, and eraseFlag 0 the
        // eating and falling after it.
        for (int frame = 0; frame < 3000 && (g.swappingNow || g.eraseFlag == 0); ++frame)
            host.step();
    }
    bool boardMoving() const {
        for (const auto& column : g.panel) {
            for (const Panel& p : column) {
                if (p.cakeState == Game::DEL || p.cakeState == Game::FALL) return true;
            }
        }
        return false;
    }
    /// Runs frames until the verdict; false if it came while something was still eaten or falling.
    bool awaitVerdict() {
        // States 2 and 3 are the verdicts, failed and solved. Running out of frames also returns
        // true, so callers must check puzzleState themselves.
        for (int frame = 0; frame < 3000 && g.puzzleState < 2; ++frame) {
            host.step();
            if (g.puzzleState >= 2 && boardMoving()) return false;
        }
        return true;
    }
    void tapReturnButton() { finger.tap(300, 1480); }

    // The host has to be declared first, because the finger and g are built from it and members
    // are initialized in order of declaration.
    HostedGame host{HostedGame::Device{{{"first", 1.0f}}, platform::Language::Japanese}};
    testing_support::Finger finger{host};
    Game& g = host.game;
};

TEST_F(PuzzlePlayTest, TheVerdictAndWhatIsStored) {
    const Swap right{{3, 5}, {2, 7}};
    const Swap wrong{{2, 5}, {2, 7}};
    struct Case {
        const char* what;
        int stage;
        bool clearedBefore;
        std::vector<Swap> swaps;
        int verdict;
        int face;
        bool saved;
    };
    const Case cases[] = {
        {"the last swap empties the board", 1, false, {right}, 3, Game::VERYHAPPY, true},
        {"the last swap leaves sushi", 1, false, {wrong}, 2, 6, false},
        {"failing a cleared stage keeps it cleared", 1, true, {wrong}, 2, 6, false},
        {"clearing it again stores the same", 1, true, {right}, 3, Game::VERYHAPPY, true},
        {"stones stay; the chain is waited for",
         14,
         false,
         {{{2, 3}, {3, 5}}, {{3, 3}, {2, 5}}},
         3,
         Game::VERYHAPPY,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.puzzleClear.fill(0);
        // Stage numbers start at 1, array slots and stored keys at 0.
        g.puzzleClear[c.stage - 1] = c.clearedBefore ? 1 : 0;
        // An emptied store means that a puzzleClear key found later was written by this case,
        // which matters when the stage was already cleared.
        host.platform.preferences.values.clear();
        start(c.stage);
        for (const Swap& s : c.swaps)
            swap(s);
        // In a puzzle the score holds the moves left, and the swaps of each case use up the
        // stage's moves.
        EXPECT_EQ(g.score, 0);
        EXPECT_TRUE(awaitVerdict()) << "judged while the board was still moving";
        EXPECT_EQ(g.puzzleState, c.verdict);
        EXPECT_EQ(g.face, c.face);
        // The conditional binds looser than ||, so this reads as (clearedBefore or verdict 3) ? 1
        // : 0. A failed retry keeps the earlier 1.
        EXPECT_EQ(g.puzzleClear[c.stage - 1], c.clearedBefore || c.verdict == 3 ? 1 : 0);
        const std::string key = "puzzleClear" + std::to_string(c.stage - 1);
        EXPECT_EQ(host.platform.preferences.values.count(key), c.saved ? 1u : 0u);
        if (c.saved) {
            EXPECT_EQ(host.platform.preferences.values.at(key), 1.0f);
        }
    }
}

TEST_F(PuzzlePlayTest, AfterTheVerdictABoardTouchLeavesForTheMenuOnlyOnceItHasBeenShown) {
    start(1);
    swap({{2, 5}, {2, 7}});
    ASSERT_TRUE(awaitVerdict());
    ASSERT_EQ(g.puzzleState, 2);
    tap({3, 6});
    EXPECT_EQ(g.gameState, Game::PLAYING) << "the verdict has only just come";
    // A touch on the board counts as leaving only after count has passed 60; the tap before this
    // loop came too early.
    while (g.count <= 60)
        host.step();
    tap({3, 6});
    EXPECT_EQ(g.gameState, Game::SELECT_PUZZLE);
    EXPECT_EQ(g.level, 1) << "the menu opens on the stage just played";
    // The stage's single move is back, since the menu lays the stage out again.
    EXPECT_EQ(g.score, 1);
    EXPECT_EQ(g.puzzleState, 0) << "the stage is laid out afresh";
    EXPECT_EQ(g.panel[2][5].cake, Game::SHORT);
    EXPECT_EQ(g.nowBGM, 3);
}

TEST_F(PuzzlePlayTest, ABoardEmptiedWithMovesLeftClearsAtOnceAndRefusesFurtherTouches) {
    start(1);
    // Stage 1 normally gives one move. With three, the winning swap leaves two, so the verdict
    // cannot come from having run out.
    g.score = 3;
    swap({{3, 5}, {2, 7}});
    ASSERT_TRUE(awaitVerdict());
    EXPECT_EQ(g.puzzleState, 3);
    EXPECT_EQ(g.score, 2) << "the moves left stay";
    // Sounds of the swap and the verdict are dropped here, so the next check sees only what this
    // touch plays.
    host.game.Proxy().Context().Journal().Clear();
    // The finger goes down on column 2, row 6, and lifts only after the check, because the refusal
    // sounds on the touch down.
    finger.down(Game::XSPACE + 300 + 75, 160 + 900 + 75);
    EXPECT_EQ(host.effectsPlayed(), std::vector<std::string>{"TsSoundSnd7"});
    finger.up(Game::XSPACE + 300 + 75, 160 + 900 + 75);
    finger.idle();
    EXPECT_EQ(g.gameState, Game::PLAYING);
    // Unlike a touch on the board, the return button does lead out of a solved stage.
    tapReturnButton();
    EXPECT_EQ(g.gameState, Game::SELECT_PUZZLE);
    EXPECT_EQ(g.level, 1);
}

}  // namespace
