// The playing screen's buttons and the touches that leave a game or turn a page.
#include <gtest/gtest.h>

#include "tests/game/finger.h"

namespace {

using Op = Tessel::FrameJournal::SoundCall::Op;
using Sounds = std::vector<std::string>;

// Far from full, so that the game goes on.
const std::vector<std::string> k_Kinds = {"0.....", "1.....", "2.....", "012012",
                                          "120120", "201201", "012012"};

// Middles of the two buttons and of a board cell.
constexpr int k_LeftX = 140;
// The right button's box runs from x 228 to 353 and from y 1411 to 1535, as the first test below
// checks, which puts its middle at about 290, 1473.
constexpr int k_RightX = 290;
constexpr int k_ButtonY = 1473;
// Column 0 of the top row in play: its corner is at 90, 310 and a cell is 150 wide, so the middle
// is 75 further each way. The board laid below has a piece there.
constexpr int k_BoardX = 165;
constexpr int k_BoardY = 385;

class TouchButtonsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host.layBoard(k_Kinds);
        host.step();
    }

    /// Whether the last frame paused (or unpaused) the music track.
    bool musicCall(Op op) {
        // Looks at the music track alone, so that a sound effect's calls are not taken for the
        // music's.
        for (const auto& call : host.journal().sounds) {
            if (call.op == op && call.track == Tessel::TsSoundTrack::BGM1) return true;
        }
        return false;
    }

    // Stays first, as finger and g are both set up from it.
    testing_support::HostedGame host;
    testing_support::Finger finger{host};
    Game& g = host.game;
};

TEST_F(TouchButtonsTest, TheRightButtonsBoxIsStrictlyBelowItsNamedTop) {
    struct Case {
        int x, y;
        bool pauses;
    };
    const Case cases[] = {{228, 1411, true},  {353, 1535, true},  {228, 1410, false},
                          {227, 1470, false}, {354, 1470, false}, {290, 1536, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "touch at " << c.x << ", " << c.y);
        // A touch that hit has paused the game, and the next hit would resume it; each case
        // therefore starts unpaused.
        g.playState = 0;
        finger.tap(c.x, c.y);
        EXPECT_EQ(g.playState == Game::PAUSE, c.pauses);
    }
}

TEST_F(TouchButtonsTest, TheRightButtonPausesAndResumesAnEndlessGame) {
    finger.down(k_RightX, k_ButtonY);
    EXPECT_EQ(g.playState, Game::PAUSE);
    EXPECT_EQ(host.effectsPlayed(), Sounds{"TsSoundSnd12"});
    EXPECT_TRUE(musicCall(Op::Pause));
    finger.up(k_RightX, k_ButtonY);
    finger.idle();

    // While paused, the board and the other button take no touch.
    for (const auto& [x, y] : {std::pair{k_BoardX, k_BoardY}, std::pair{k_LeftX, k_ButtonY}}) {
        finger.down(x, y);
        EXPECT_TRUE(host.effectsPlayed().empty());
        finger.up(x, y);
        finger.idle();
    }
    EXPECT_EQ(g.playState, Game::PAUSE);
    EXPECT_FALSE(g.selectFlag);
    EXPECT_FALSE(g.isTouchingFastBotton);

    finger.down(k_RightX, k_ButtonY);
    EXPECT_EQ(g.playState, 0);
    EXPECT_EQ(host.effectsPlayed(), Sounds{"TsSoundSnd12"});
    EXPECT_TRUE(musicCall(Op::Unpause));
}

TEST_F(TouchButtonsTest, FastForwardLastsWhileTheFingerStaysOnTheLeftButton) {
    finger.down(k_LeftX, k_ButtonY);
    EXPECT_TRUE(g.isTouchingFastBotton);
    // Read after the touch down's frame, so that the difference covers just the frame run by the
    // move. The check allows more than 5, since the board's ordinary rise may come on top.
    const int top = g.panelY[1];
    finger.move(k_LeftX + 20, k_ButtonY + 20);
    EXPECT_TRUE(g.isTouchingFastBotton);
    EXPECT_LE(g.panelY[1], top - 5);  // five extra units a frame

    finger.move(k_LeftX, 1400);  // slides off upwards, still touching
    EXPECT_FALSE(g.isTouchingFastBotton);
    finger.move(k_LeftX, k_ButtonY);  // coming back does not arm it again
    EXPECT_FALSE(g.isTouchingFastBotton);
    finger.up(k_LeftX, k_ButtonY);
    finger.idle();

    // Lifted on the button, it stops on release.
    finger.down(k_LeftX, k_ButtonY);
    finger.up(k_LeftX, k_ButtonY);
    EXPECT_TRUE(g.isTouchingFastBotton);
    // Lifting the finger does not clear the flag by itself; the game handles the release in the
    // frame that follows.
    finger.idle();
    EXPECT_FALSE(g.isTouchingFastBotton);
}

TEST_F(TouchButtonsTest, AFinishedGameIgnoresTouchesForSeventyFramesThenReturnsToTheTitle) {
    g.BeGameOver();
    finger.tap(k_BoardX, k_BoardY);
    EXPECT_EQ(g.gameState, Game::PLAYING);
    // Stops at 69, so that the next touch is judged one frame too early and the count reaches 70
    // only in that same frame.
    while (g.finishCount < 69)
        finger.idle();
    // Touched while the count is still 69.
    finger.down(k_BoardX, k_BoardY);
    EXPECT_EQ(g.gameState, Game::PLAYING);
    EXPECT_EQ(g.finishCount, 70);
    finger.up(k_BoardX, k_BoardY);
    finger.idle();

    finger.down(k_RightX, k_ButtonY);  // any touch, even on a button
    EXPECT_EQ(g.gameState, Game::TITLE);
    EXPECT_EQ(host.tunesPlayed(), Sounds{"TsSoundSnd3"});
    EXPECT_EQ(host.effectsPlayed(), Sounds{"TsSoundSnd12"});
}

TEST_F(TouchButtonsTest, ATouchOnADemoPageOnlyTurnsThePage) {
    // The point touched lies on a piece, so a selectFlag still false shows that the page took the
    // touch and the board did not.
    g.playSwitch = 1;
    finger.down(k_BoardX, k_BoardY);
    EXPECT_EQ(host.effectsPlayed(), Sounds{"TsSoundSnd12"});
    EXPECT_FALSE(g.selectFlag);
    EXPECT_EQ(g.playState, 0);
}

TEST_F(TouchButtonsTest, ALessonScriptAtWorkTakesNoTouchDown) {
    g.gameMode = Game::LESSON;
    // With 1, a page waits for a touch and answers with a click; with 2, the touch down gives
    // neither a click nor a selection.
    g.playSwitch = 2;
    finger.down(k_BoardX, k_BoardY);
    EXPECT_TRUE(host.effectsPlayed().empty());
    EXPECT_FALSE(g.selectFlag);
}

class PuzzleButtonsTest : public TouchButtonsTest {
  protected:
    void SetUp() override {
        // The base lays the board and runs a frame first; the game is turned into a puzzle only
        // afterwards. Swaps must be left, because at 0 a touch can lead out to the stage menu
        // instead.
        TouchButtonsTest::SetUp();
        g.gameMode = Game::PUZZLE;
        g.score = 3;  // swaps left
        g.level = 7;
    }
};

// Unlike the pause button of an Endless game, which acts on the touch down, both buttons are only
// armed by it and act on the release.
TEST_F(PuzzleButtonsTest, ReleasedOnTheButtonsTheyRestartOrReturn) {
    finger.down(k_LeftX, k_ButtonY);
    finger.up(k_LeftX, k_ButtonY);
    finger.idle();
    EXPECT_EQ(host.effectsPlayed(), Sounds{"TsSoundSnd12"});
    EXPECT_EQ(host.tunesPlayed(), Sounds{"TsSoundSnd2"});
    EXPECT_TRUE(musicCall(Op::Unpause));
    EXPECT_EQ(g.gameState, Game::PLAYING);
    EXPECT_FALSE(g.isTouchingPlayBotton);

    finger.down(k_RightX, k_ButtonY);
    EXPECT_EQ(g.playState, 0) << "a puzzle has no pause";
    EXPECT_TRUE(g.isTouchingReturnBotton);
    finger.up(k_RightX, k_ButtonY);
    finger.idle();
    EXPECT_EQ(g.gameState, Game::SELECT_PUZZLE);
    EXPECT_EQ(host.effectsPlayed(), Sounds{"TsSoundSnd12"});
    EXPECT_EQ(host.tunesPlayed(), Sounds{"TsSoundSnd3"});
    EXPECT_FALSE(g.isTouchingReturnBotton);
}

TEST_F(PuzzleButtonsTest, SlidingOffAButtonDisarmsIt) {
    for (int x : {k_LeftX, k_RightX}) {
        SCOPED_TRACE(x);
        finger.down(x, k_ButtonY);
        // y 1373 lies between the board, which ends at 1359, and the right button's top at 1411,
        // so the finger is on neither. It is lifted at the button's height again, which must not
        // arm it anew.
        finger.move(x, k_ButtonY - 100);
        EXPECT_FALSE(g.isTouchingPlayBotton);
        EXPECT_FALSE(g.isTouchingReturnBotton);
        finger.up(x, k_ButtonY);
        finger.idle();
        EXPECT_TRUE(host.effectsPlayed().empty());
        EXPECT_EQ(g.gameState, Game::PLAYING);
    }
}

TEST_F(PuzzleButtonsTest, WithNoSwapsLeftTheBoardLeavesForTheStageMenuOnceTheVerdictHasShown) {
    g.score = 0;
    g.puzzleState = 2;  // failed
    // The verdict's waiting time is measured by count, which goes up with the frames, so it has to
    // start from 0.
    g.count = 0;
    finger.tap(k_BoardX, k_BoardY);
    EXPECT_EQ(g.gameState, Game::PLAYING);
    EXPECT_FALSE(g.selectFlag);
    // Ends with count at exactly 60, the last value at which a touch is still ignored; leaving
    // needs more than 60.
    while (g.count < 60)
        finger.idle();
    finger.down(k_BoardX, k_BoardY);  // count is 60 during this frame's touch
    EXPECT_EQ(g.gameState, Game::PLAYING);
    finger.up(k_BoardX, k_BoardY);
    finger.idle();
    // Makes sure the wait is really over, so that a failure below points at the touch and not at
    // the count.
    ASSERT_GT(g.count, 60);
    finger.down(k_BoardX, k_BoardY);
    EXPECT_EQ(g.gameState, Game::SELECT_PUZZLE);
    EXPECT_EQ(host.tunesPlayed(), Sounds{"TsSoundSnd3"});
}

}  // namespace
