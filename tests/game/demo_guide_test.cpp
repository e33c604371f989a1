// The guide of a first Endless game: its opening pages, the pages that events raise, and the page
// turns that hand the board back to the player.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/game/draw_probe.h"
#include "tests/game/finger.h"

namespace {

using testing_support::Finger;
using testing_support::HostedGame;

// A negative showDemo leaves the key out of the store, so the game starts as on a device that
// never saved a choice. The tests below store 1 for a guide switched on and 2 for one switched
// off.
HostedGame::Device storySeen(float showDemo) {
    HostedGame::Device device{{{"first", 1.0f}}, platform::Language::English};
    if (showDemo >= 0.0f) device.store["showDemo"] = showDemo;
    return device;
}

constexpr int k_PageX = 540;
constexpr int k_PageY = 900;

TEST(DemoGuideTest, AFirstEndlessGameTurnsThroughTheGuideIntoPlay) {
    HostedGame host(storySeen(-1.0f));
    Game& g = host.game;
    Finger finger(host);
    finger.tap(300, 900);  // Endless on the title
    ASSERT_EQ(g.gameState, Game::PLAYING);
    EXPECT_EQ(g.playSwitch, 1);
    EXPECT_EQ(g.pageNum, 0);

    // The board stands still while the opening pages show.
    host.step(30);
    EXPECT_EQ(g.playState, Game::STARTGAME);
    EXPECT_EQ(g.count, 0);
    // The taps on pages 0, 1 and 2 each lead one page on and keep playSwitch at 1; only the tap on
    // page 3, after the loop, releases the board.
    for (int page = 0; page <= 2; ++page) {
        finger.tap(k_PageX, k_PageY);
        EXPECT_EQ(g.pageNum, page + 1);
        EXPECT_EQ(g.playSwitch, 1);
    }
    finger.tap(k_PageX, k_PageY);
    EXPECT_EQ(g.playSwitch, 0) << "the last opening page lets the board rise";

    // The end of the opening rise raises the next pages.
    finger.idle(40);
    EXPECT_EQ(g.playState, 0);
    EXPECT_EQ(g.playSwitch, 1);
    EXPECT_EQ(g.pageNum, 4);
    // The fourth of these taps falls on page 7 and hands the board back, leaving pageNum at 8 for
    // the next event.
    for (int page = 4; page <= 7; ++page)
        finger.tap(k_PageX, k_PageY);
    EXPECT_EQ(g.playSwitch, 0);
    const int elapsed = g.timeElapsed;
    finger.idle(10);
    EXPECT_GT(g.timeElapsed, elapsed) << "play runs";

    // The first pick raises the pages about swapping; their last tap retires them.
    int x = -1, y = -1;
    // The test does not lay this board, so it has to search for a cell it can tap. The inner break
    // leaves only the row loop; the test of x in the outer condition ends the search.
    for (int c = 0; c < Game::k_Columns && x < 0; ++c) {
        for (int r = 0; r < Game::k_Rows; ++r) {
            const Panel& cell = g.panel[c][r];
            // The piece must be at rest and have a plate colour, and its top edge must lie in the
            // visible rows. 1210 is the top of the lowest open row; the closed row below it cannot
            // be picked.
            if (cell.cakeState == Game::ON && cell.color != Game::NOTHING && cell.yPosition >= 311 &&
                cell.yPosition <= 1210) {
                // xPosition and yPosition are the corner of a cell 150 wide, so 75 more reaches
                // its middle.
                x = cell.xPosition + 75;
                y = cell.yPosition + 75;
                break;
            }
        }
    }
    ASSERT_GE(x, 0) << "a sushi to pick";
    finger.tap(x, y);
    EXPECT_EQ(g.playSwitch, 1);
    EXPECT_EQ(g.pageNum, 8);
    // Five taps turn pages 8 to 12. The last one also clears flag 0, and that is what keeps the
    // pick further down from raising the pages again.
    for (int page = 8; page <= 12; ++page)
        finger.tap(k_PageX, k_PageY);
    EXPECT_EQ(g.playSwitch, 0);
    EXPECT_FALSE(g.playDemoFlags[0]);
    EXPECT_TRUE(g.playDemoFlags[1]) << "the other events are still to come";
    finger.tap(x, y);
    EXPECT_EQ(g.playSwitch, 0) << "a second pick shows nothing";
}

TEST(DemoGuideTest, AGuideSwitchedOnExplainsHowToSwitchItOff) {
    HostedGame host(storySeen(1.0f));
    Game& g = host.game;
    Finger finger(host);
    finger.tap(300, 900);
    ASSERT_EQ(g.playSwitch, 1);
    finger.tap(k_PageX, k_PageY);
    // With the guide stored as on, page 0 leads to 42 instead of 1. Page 42 then joins the normal
    // path at page 3, so pages 1 and 2 are skipped and the third tap starts the rise.
    EXPECT_EQ(g.pageNum, 42);
    finger.tap(k_PageX, k_PageY);
    EXPECT_EQ(g.pageNum, 3);
    EXPECT_EQ(g.playSwitch, 1);
    finger.tap(k_PageX, k_PageY);
    EXPECT_EQ(g.playSwitch, 0);
}

TEST(DemoGuideTest, AGuideSwitchedOffLeavesTheGameToThePlayer) {
    HostedGame host(storySeen(2.0f));
    Finger finger(host);
    finger.tap(300, 900);
    EXPECT_EQ(host.game.playSwitch, 0);
    // Flag 0 is already down when play starts, so a first pick has no pages left to raise.
    EXPECT_FALSE(host.game.playDemoFlags[0]);
}

// One page turn: the page tapped, then the page, the playSwitch and the flags expected after it. A
// flag of -1 equals no index from 0 to 8, so it stands for nothing cleared.
struct TurnCase {
    int page;
    int nextPage;
    int playSwitch;
    int clearedFlag;  // -1 none
    int secondClearedFlag = -1;
};

// GoogleTest finds this by the argument's type and uses it to print the parameter of a failing
// case.
[[maybe_unused]] void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << "tap on page " << c.page;
}

class DemoPageTurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(DemoPageTurnTest, TheTapOnAPageLeadsOnOrHandsTheBoardBack) {
    HostedGame host;
    Game& g = host.game;
    const TurnCase& c = GetParam();
    g.gameMode = Game::ENDLESS;
    // With 0 here page 0 leads to page 1; the detour over page 42 belongs to a guide switched on.
    g.showDemo = 0;
    // All flags start up, so the loop at the end also catches a turn that clears a flag it should
    // leave alone.
    g.playDemoFlags.fill(true);
    g.playSwitch = 1;
    g.pageNum = c.page;
    // Calling the page turn directly tests one step alone, without a touch or a frame that could
    // change pageNum or playSwitch as well.
    g.AddPlayDemo();
    EXPECT_EQ(g.pageNum, c.nextPage);
    EXPECT_EQ(g.playSwitch, c.playSwitch);
    for (int flag = 0; flag < 9; ++flag) {
        const bool cleared = flag == c.clearedFlag || flag == c.secondClearedFlag;
        EXPECT_EQ(g.playDemoFlags[flag], !cleared) << "flag " << flag;
    }
}

// Rows with playSwitch 0 are the last pages of their group: the board is handed back while pageNum
// already points past them. Page 22 clears flag 4 and page 25 clears flag 3, but page 29 clears
// both. Page 42 follows 41 as a mere resting value, yet when it is shown it leads back to 3.
INSTANTIATE_TEST_SUITE_P(Pages, DemoPageTurnTest,
                         ::testing::Values(TurnCase{0, 1, 1, -1}, TurnCase{1, 2, 1, -1},
                                           TurnCase{3, 4, 0, -1}, TurnCase{7, 8, 0, -1},
                                           TurnCase{12, 13, 0, 0}, TurnCase{15, 16, 0, 1},
                                           TurnCase{19, 20, 0, 2}, TurnCase{22, 23, 0, 4},
                                           TurnCase{25, 26, 0, 3}, TurnCase{29, 30, 0, 3, 4},
                                           TurnCase{34, 35, 0, 5}, TurnCase{38, 39, 0, 6},
                                           TurnCase{41, 42, 0, 7}, TurnCase{42, 3, 1, -1},
                                           TurnCase{45, 46, 1, -1}, TurnCase{46, 47, 0, 8}));

TEST(DemoGuideTest, APageIsThePlateAndItsFourLines) {
    HostedGame host;
    Game& g = host.game;
    // The language has to agree with the true passed to getDemo below, or the strings would
    // differ.
    g.eng = true;
    g.ClearText();
    const auto draws = testing_support::drawsDuring(host, [&] { g.DrawDemo(2); });
    EXPECT_EQ(draws, (testing_support::DrawList{{"img8", 0, 170}}));
    const auto& texts = host.journal().texts;
    ASSERT_EQ(texts.size(), 4u);
    // Page 2 takes the story strings 10 to 13. The lines stand 75 apart, so their y runs 225, 300,
    // 375, 450.
    for (int line = 0; line < 4; ++line) {
        EXPECT_EQ(texts[line].text, g.story.getDemo(10 + line, true));
        EXPECT_EQ(texts[line].x, 80.0f);
        EXPECT_EQ(texts[line].y, 225.0f + 75.0f * line);
        EXPECT_EQ(texts[line].size, 48);
        EXPECT_EQ(texts[line].color.r, 0.0f);
    }
}

}  // namespace
