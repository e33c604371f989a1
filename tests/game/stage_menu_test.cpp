// The puzzle stage menu: choosing a stage, its buttons, and what it draws.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/draw_probe.h"
#include "tests/game/finger.h"

namespace {

using testing_support::Drawn;
using testing_support::HostedGame;

// A device that already has "first" stored as 1, where a fresh install would load 0.
HostedGame::Device returningPlayer() {
    return HostedGame::Device{{{"first", 1.0f}}, platform::Language::Japanese};
}

class StageMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Through the title's puzzle button, as a player comes here.
        finger.tap(300, 1100);
    }
    // Hands a press straight to the menu's handler, which reads the point from the two fields, so
    // they must be set first. No release follows, so a test sees what the press alone does.
    void down(int x, int y) {
        g.touchedPointX = x;
        g.touchedPointY = y;
        g.ProcessTouched_SelectPuzzle();
    }
    void move(int x, int y) {
        g.touchingPointX = x;
        g.touchingPointY = y;
        g.ProcessTouchingSelectPuzzle();
    }

    // The order matters: finger and g both refer to host, and members are initialised in
    // declaration order.
    HostedGame host{returningPlayer()};
    testing_support::Finger finger{host};
    Game& g = host.game;
};

TEST_F(StageMenuTest, AFirstVisitShowsStageOneChosenWithOneMove) {
    ASSERT_EQ(g.gameState, Game::SELECT_PUZZLE);
    EXPECT_EQ(g.level, 1);
    // On this menu score holds the moves of the chosen stage, not points.
    EXPECT_EQ(g.score, 1);
    const auto draws = testing_support::frameDraws(host);
    EXPECT_EQ(std::count(draws.begin(), draws.end(), Drawn{"img1", 144, 330}), 1);
    // ":1" twice: the stage and its moves, a colon and a digit each.
    const auto digits = testing_support::drawsNamed(draws, "img11_");
    const std::vector<Drawn> expected = {
        {"img11_10", 720, 1270}, {"img11_1", 745, 1270}, {"img11_10", 720, 1380}, {"img11_1", 745, 1380}};
    EXPECT_EQ(digits, expected);
}

TEST_F(StageMenuTest, TheStageBoxesAndTheirOverlaps) {
    struct Case {
        int x, y, stage;  // 0: no stage there
    };
    // The rows hold 7, 9, 9, 9, 9 and 7 stages. The cases fit boxes 125 units wide set 115 apart:
    // the first row starts at 140, so its seventh box ends at 140 + 6 * 115 + 124 = 954, and the
    // second row starts at 25, so its ninth ends at 25 + 8 * 115 + 124 = 1069. A point one unit
    // further right finds no stage.
    const Case cases[] = {
        {140, 330, 1},
        {264, 454, 1},
        {265, 330, 2},
        {139, 330, 0},
        {954, 400, 7},
        {955, 400, 0},
        {140, 329, 0},
        {140, 452, 1},
        {25, 460, 8},
        {24, 460, 0},
        {1069, 574, 16},
        {1070, 500, 0},
        {25, 575, 17},
        {1000, 700, 34},
        {150, 929, 36},
        {140, 932, 44},
        {140, 1054, 44},
        {140, 1055, 0},
        {954, 1000, 50},
        {955, 1000, 0},
        {600, 200, 0},
        // Boxes overlap by ten units across and five down: the earlier column and row win.
        {140, 455, 8},
        {145, 600, 17},
        {25, 810, 26},
        {140, 929, 35},
    };
    for (const Case& c : cases) {
        g.level = 99;  // no stage chosen yet, so that any stage found is taken
        down(c.x, c.y);
        EXPECT_EQ(g.level, c.stage == 0 ? 99 : c.stage) << c.x << ", " << c.y;
    }
}

TEST_F(StageMenuTest, TheHeadingsEndsOpenTodayAndTheMakerAndNothingElseDoes) {
    struct Case {
        int x, y;
        int state;
    };
    // Both areas include their edges: x from 60 to 300 or from 780 to 1020, with y from 110 to
    // 300. The misses lie one unit outside.
    const Case cases[] = {
        {60, 110, Game::SELECT_DAY},
        {300, 300, Game::SELECT_DAY},
        {180, 205, Game::SELECT_DAY},
        {780, 110, Game::MAKE_STAGE},
        {1020, 300, Game::MAKE_STAGE},
        {900, 205, Game::MAKE_STAGE},
        {59, 205, Game::SELECT_PUZZLE},
        {301, 205, Game::SELECT_PUZZLE},
        {180, 109, Game::SELECT_PUZZLE},
        {180, 301, Game::SELECT_PUZZLE},
        {779, 205, Game::SELECT_PUZZLE},
        {1021, 205, Game::SELECT_PUZZLE},
        {900, 301, Game::SELECT_PUZZLE},
        {1000, 99, Game::SELECT_PUZZLE},  // the wipe's corner
        {540, 205, Game::SELECT_PUZZLE},  // the title between them
        // Where the entries were painted into the panel before: nothing now.
        {300, 1150, Game::SELECT_PUZZLE},
        {780, 1150, Game::SELECT_PUZZLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // An earlier case may have left for another screen, so each one starts from the menu
        // again. The journal is cleared as well, so that only this press's sound is counted.
        g.gameState = Game::SELECT_PUZZLE;
        host.game.Proxy().Context().Journal().Clear();
        down(c.x, c.y);
        EXPECT_EQ(g.gameState, c.state);
        EXPECT_EQ(g.level, 1);
        EXPECT_EQ(host.effectsPlayed(), c.state == Game::SELECT_PUZZLE
                                            ? std::vector<std::string>{}
                                            : std::vector<std::string>{"TsSoundSnd12"});
    }
}

TEST_F(StageMenuTest, ChoosingAStageShowsItsMovesAndTheChosenOneStaysSilent) {
    struct Case {
        int x, y, level, score;
        bool click;
    };
    // The cases build on each other: each starts with the stage the one before left chosen.
    // Pressing stage 21 clicks the first time and is silent the second, so reordering the rows
    // would change which presses click.
    const Case cases[] = {
        {150, 400, 1, 1, false},  // stage 1 is chosen already
        {500, 600, 21, 2, true}, {500, 600, 21, 2, false},
        {160, 850, 36, 4, true}, {200, 900, 36, 4, false},   // the same stage's box again, elsewhere in it
        {170, 950, 44, 2, true}, {600, 1600, 44, 2, false},  // outside every box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        host.game.Proxy().Context().Journal().Clear();
        down(c.x, c.y);
        EXPECT_EQ(g.level, c.level);
        EXPECT_EQ(g.score, c.score);
        EXPECT_EQ(host.effectsPlayed(),
                  c.click ? std::vector<std::string>{"TsSoundSnd12"} : std::vector<std::string>{});
    }
}

TEST_F(StageMenuTest, PlayStartsTheChosenStageAndReturnGoesBackToTheTitle) {
    down(500, 600);  // stage 21
    // The press only marks the button; the stage starts after the release, which must still be
    // inside it.
    finger.down(100, 1800);
    EXPECT_TRUE(g.isTouchingPlayBotton);
    finger.move(150, 1780);
    EXPECT_TRUE(g.isTouchingPlayBotton) << "still inside the button";
    finger.up(150, 1780);
    finger.idle();
    EXPECT_EQ(g.gameState, Game::PLAYING);
    EXPECT_EQ(g.gameMode, Game::PUZZLE);
    EXPECT_EQ(g.level, 21);
    EXPECT_EQ(g.score, 2);
    EXPECT_FALSE(g.isTouchingPlayBotton);
    EXPECT_EQ(g.nowBGM, 2);

    // Back on the menu, a press that slides off the return button does nothing on release.
    g.gameState = Game::SELECT_PUZZLE;
    finger.down(300, 1800);
    EXPECT_TRUE(g.isTouchingReturnBotton);
    // The button's top edge is at 1720, so 1700 is above it and the mark is dropped. The release
    // then finds no marked button.
    finger.move(300, 1700);
    EXPECT_FALSE(g.isTouchingReturnBotton);
    finger.up(300, 1700);
    finger.idle();
    EXPECT_EQ(g.gameState, Game::SELECT_PUZZLE);

    finger.tap(300, 1800);
    EXPECT_EQ(g.gameState, Game::TITLE);
    // Going back to the title also returns the choice from stage 21 to stage 1.
    EXPECT_EQ(g.level, 1);
    EXPECT_FALSE(g.isTouchingReturnBotton);
}

TEST_F(StageMenuTest, ButtonBoxesAreStrictlyBelowTheirTopEdge) {
    struct Case {
        int x, y;
        bool play, back;
    };
    // Play covers x from 78 to 203 and return x from 228 to 353, both with y from 1721 to 1845.
    // The strip from 204 to 227 belongs to neither, and y = 1720 is already outside.
    const Case cases[] = {
        {78, 1721, true, false},   {203, 1845, true, false},  {78, 1720, false, false},
        {204, 1800, false, false}, {228, 1721, false, true},  {353, 1845, false, true},
        {353, 1846, false, false}, {227, 1800, false, false},
    };
    for (const Case& c : cases) {
        // Both marks are dropped first, so that one left by the case before cannot pass for this
        // press.
        g.isTouchingPlayBotton = false;
        g.isTouchingReturnBotton = false;
        down(c.x, c.y);
        EXPECT_EQ(g.isTouchingPlayBotton, c.play) << c.x << ", " << c.y;
        EXPECT_EQ(g.isTouchingReturnBotton, c.back) << c.x << ", " << c.y;
    }
}

TEST_F(StageMenuTest, ClearedStagesShowTheirRowsIconAndTheChosenOneIsFramed) {
    // puzzleClear counts from zero and level from one, so these are stages 1, 21 and 44, and level
    // 21 is the stage at index 20.
    g.puzzleClear[0] = 1;
    g.puzzleClear[20] = 1;
    g.puzzleClear[43] = 1;
    g.level = 21;
    const auto draws = testing_support::drawsDuring(host, [&] { g.DrawSelectPuzzle(); });
    std::vector<Drawn> icons = testing_support::drawsNamed(draws, "img10_");
    ASSERT_EQ(icons.size(), 50u);
    // Icons come in stage order. Stages not cleared show img10_8 whatever their row, while the
    // cleared ones show 0 in the first row, 2 in the third and 7 in the last.
    EXPECT_EQ(icons[0], (Drawn{"img10_0", 165, 350}));
    EXPECT_EQ(icons[1], (Drawn{"img10_8", 273, 350}));
    EXPECT_EQ(icons[7], (Drawn{"img10_8", 44, 470}));
    EXPECT_EQ(icons[20], (Drawn{"img10_2", 500, 590}));
    EXPECT_EQ(icons[43], (Drawn{"img10_7", 165, 950}));
    EXPECT_EQ(icons[49], (Drawn{"img10_8", 843, 950}));
    // The frame comes right after the chosen stage's icon.
    for (std::size_t k = 0; k + 1 < draws.size(); ++k) {
        if (draws[k] == Drawn{"img10_2", 500, 590}) {
            EXPECT_EQ(draws[k + 1], (Drawn{"img1", 485, 570}));
        }
    }
}

TEST_F(StageMenuTest, TheGuideGlancesRoundThenLooksOn) {
    // Pairs of faceCount and the frame due, taken at both ends of the spans: 50 up to 15, 53 up to
    // 25, 54 up to 35, 55 up to 40, then back through 54 up to 45 and to 53 from 46 on.
    const std::pair<int, int> cases[] = {{0, 50},  {15, 50}, {16, 53}, {25, 53}, {26, 54}, {35, 54}, {36, 55},
                                         {40, 55}, {41, 54}, {45, 54}, {46, 53}, {61, 53}, {900, 53}};
    for (const auto& [faceCount, frame] : cases) {
        // The expected draw is recorded from DrawCharacter itself, so the test depends on the
        // frame number and not on the image's name or place.
        const auto expected = testing_support::drawsDuring(host, [&] { g.DrawCharacter(frame); });
        g.faceCount = faceCount;
        const auto draws = testing_support::drawsDuring(host, [&] { g.DrawSelectPuzzle(); });
        ASSERT_EQ(expected.size(), 1u);
        EXPECT_EQ(draws.back(), expected[0]) << "faceCount " << faceCount;
        // The count goes up by one with each draw and stops at 62: 0 becomes 1, 61 becomes 62, and
        // 900 also becomes 62. It can therefore not overflow while the menu stays open.
        EXPECT_EQ(g.faceCount, std::min(faceCount, 61) + 1);
    }
}

}  // namespace
