/*
 * Checks the states of `Game` around play: first launch, music, start of an Endless game, reset,
 * return to the title and the playing screen's sparkles. Some tests call a transition such as
 * `InitState` or `ReturnTitle` directly and read the fields it leaves, others step the hosted
 * frame loop to count frames. Sounds are read from the journal, which covers just the current or
 * last frame, so a test steps once when it needs an empty one.
 */
#include <gtest/gtest.h>

#include "framework/ts_math.h"
#include "tests/game/hosted_game.h"

namespace {

using Op = Tessel::FrameJournal::SoundCall::Op;

// The host is built with an empty store, so every test here begins as a first run, on the story
// screen, with frame 1 already done.
class GameStateTest : public ::testing::Test {
  protected:
    testing_support::HostedGame host;
    Game& g = host.game;

    // Counts within one frame, since the journal starts afresh with each.
    int levelCalls() {
        int n = 0;
        for (const auto& call : host.journal().sounds)
            n += call.op == Op::Level;
        return n;
    }
};

TEST_F(GameStateTest, TheFirstRunOpensTheStoryInSilence) {
    EXPECT_EQ(g.gameState, Game::STORY);
    EXPECT_EQ(g.nowBGM, 999);
    EXPECT_TRUE(host.tunesPlayed().empty());
    EXPECT_EQ(g.panel[3][4].cakeState, Game::OFF) << "54 empty cells";
}

// Requests 0 and 2 both lead to tune 2, requests 1 and 3 to tune 3. The check is made against the
// resulting tune, so request 0 while 2 plays starts nothing. Request 7 has no tune, yet `nowBGM`
// still takes its value.
TEST_F(GameStateTest, TuneRequestsMapPairsAndNeverRestartTheTuneThatPlays) {
    struct Case {
        int nowBGM;
        int request;
        const char* tune;  // nullptr: nothing starts
        int after;
    };
    const Case cases[] = {
        {999, 0, "TsSoundSnd2", 2}, {999, 2, "TsSoundSnd2", 2}, {999, 1, "TsSoundSnd3", 3},
        {999, 3, "TsSoundSnd3", 3}, {999, 4, "TsSoundSnd4", 4}, {2, 0, nullptr, 2},
        {2, 2, nullptr, 2},         {3, 1, nullptr, 3},         {99, 3, "TsSoundSnd3", 3},
        {3, 7, nullptr, 7},
    };
    for (const Case& c : cases) {
        // Stepping comes before `nowBGM` is set, so the frame cannot disturb the case and the
        // previous case's tune is no longer in the journal.
        host.step();  // a fresh journal
        g.nowBGM = c.nowBGM;
        g.ChangeBGM(c.request);
        const auto tunes = host.tunesPlayed();
        if (c.tune) {
            EXPECT_EQ(tunes, std::vector<std::string>{c.tune}) << c.nowBGM << " -> " << c.request;
        } else {
            EXPECT_TRUE(tunes.empty()) << c.nowBGM << " -> " << c.request;
        }
        EXPECT_EQ(g.nowBGM, c.after);
    }
}

// Frame 1 ran in the constructor at time 0, so frame 59 falls 58/60 s in and still sets five
// levels. The last step ends on frame 62, at 61/60 s, past the limit.
TEST_F(GameStateTest, VolumesAreSetOnEveryFrameOfTheFirstSecondOnly) {
    host.step();
    EXPECT_EQ(levelCalls(), 5);
    host.step(57);  // frame 59 still runs within the first second
    EXPECT_EQ(levelCalls(), 5);
    host.step(3);
    EXPECT_EQ(levelCalls(), 0);
}

TEST_F(GameStateTest, AnEndlessGameOpensOnTheGuideUntilItHasBeenDeclined) {
    struct Case {
        int showDemo;
        int playSwitch;
        bool flags;
    };
    for (const Case c : {Case{0, 1, true}, Case{1, 1, true}, Case{2, 0, false}}) {
        g.showDemo = c.showDemo;
        // 17 is a marker: it becomes 0 when the guide opens and stays when it does not.
        g.pageNum = 17;
        g.level = 1;
        g.InitState(Game::ENDLESS);
        g.SetLevel();
        EXPECT_EQ(g.gameState, Game::PLAYING);
        EXPECT_EQ(g.gameMode, Game::ENDLESS);
        EXPECT_EQ(g.playState, Game::STARTGAME);
        EXPECT_EQ(g.playSwitch, c.playSwitch) << c.showDemo;
        EXPECT_EQ(g.playDemoFlags[8], c.flags);
        EXPECT_EQ(g.pageNum, c.flags ? 0 : 17);
        // The lowest row in view sits at 900, so 1050 is one cell below it.
        EXPECT_EQ(g.panelY[0], 1050);
        EXPECT_EQ(g.panel[5][0].cake, Game::k_UndecidedCake) << "the first row waits below the board";
        EXPECT_EQ(g.createPanelRow, 1);
        EXPECT_EQ(g.scrollFrequency, 5);
    }
}

// The row climbs from 1050 to 900 in 30 frames, 5 units a frame. Checking frame 29 as well as
// frame 30 pins the change to the exact frame.
TEST_F(GameStateTest, TheOpeningRaisesTheBoardOneRowInThirtyFrames) {
    // With the guide declined, `playSwitch` stays 0 and the opening runs without input.
    g.showDemo = 2;
    g.InitState(Game::ENDLESS);
    g.SetLevel();
    host.step(29);
    EXPECT_EQ(g.playState, Game::STARTGAME);
    EXPECT_EQ(g.panel[0][0].cake, Game::k_UndecidedCake);
    host.step();
    EXPECT_EQ(g.playState, 0);
    EXPECT_EQ(g.panelY[0], 900);
    EXPECT_LE(g.panel[0][0].cake, 2) << "the first row has opened";
    EXPECT_EQ(g.panel[0][1].cake, Game::k_UndecidedCake) << "and the next one is closed below it";
    EXPECT_EQ(g.panelY[1], 1050);
}

// Each field gets a value different from its reset value, so a field that was not reset shows up.
// Note that `comboNum` starts at 1 and `rest` at 25, not at zero.
TEST_F(GameStateTest, ANewGameResetsItsCountersButNotTheLevel) {
    g.score = 500;
    g.comboNum = 4;
    g.maxCombo = 3;
    g.rest = 2;
    g.level = 7;
    g.attackNumber[12] = 2;
    g.isTouchingFastBotton = true;
    g.deletedCakes[7] = 3;
    g.panel[2][3].SetCakeAndColor(4, 1);
    g.InitState();
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.comboNum, 1);
    EXPECT_EQ(g.maxCombo, 0);
    EXPECT_EQ(g.rest, 25);
    EXPECT_EQ(g.level, 7);
    EXPECT_EQ(g.attackNumber[12], 0);
    EXPECT_FALSE(g.isTouchingFastBotton);
    EXPECT_EQ(g.deletedCakes[7], 0);
    EXPECT_EQ(g.panel[2][3].cakeState, Game::OFF);
    // A new game stacks the rows downwards from 1050, so row 8 starts at 2250.
    EXPECT_EQ(g.panelY[8], 1050 + 8 * 150);
    EXPECT_EQ(g.scrollFrequency, 40);
}

// Unlike `InitState`, this puts the level back to 1. Frame 1 played no tune, so the journal holds
// only the one started here.
TEST_F(GameStateTest, ReturningToTheTitleStartsTheMenuTune) {
    g.gameState = Game::PLAYING;
    g.playState = Game::GAMEOVER;
    g.finishCount = 70;
    g.level = 12;
    g.nowBGM = 99;
    g.isTouchingPlayBotton = g.isTouchingReturnBotton = true;
    g.ReturnTitle();
    EXPECT_EQ(g.gameState, Game::TITLE);
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(g.playState, 0);
    EXPECT_EQ(g.finishCount, 0);
    EXPECT_EQ(g.nowBGM, 3);
    EXPECT_EQ(host.tunesPlayed(), std::vector<std::string>{"TsSoundSnd3"});
    EXPECT_FALSE(g.isTouchingPlayBotton || g.isTouchingReturnBotton);
}

// The counter runs from 0 to 7 and wraps on the eighth frame, when new random numbers are drawn.
TEST_F(GameStateTest, SparklesMoveEveryEighthFrameOfThePlayingScreen) {
    host.step(16);
    EXPECT_EQ(g.flashCount, 0) << "not on the story screen";
    g.gameState = Game::PLAYING;
    host.step(7);
    EXPECT_EQ(g.flashCount, 7);
    // Taken right before the eighth frame, so a changed value shows that this frame drew from the
    // generator.
    const std::uint32_t before = Tessel::TsMath::s_Random;
    host.step();
    EXPECT_EQ(g.flashCount, 0);
    EXPECT_NE(Tessel::TsMath::s_Random, before);
}

}  // namespace
