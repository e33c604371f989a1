// The lesson menu: its entries, the return button, and the switch of the guide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/finger.h"

namespace {

using testing_support::Finger;
using testing_support::HostedGame;

// The stored `first` value keeps the game from opening on the story, as it does with an empty
// store.
HostedGame::Device storySeen() {
    return HostedGame::Device{{{"first", 1.0f}}, platform::Language::Japanese};
}

// Touches come in two forms. `down` and `move` call the menu's handlers directly, with no frame in
// between, which suits exact edges; `finger` runs whole frames and also covers the release.
class LessonMenuTest : public ::testing::Test {
  protected:
    HostedGame host{storySeen()};
    Game& g = host.game;
    Finger finger{host};

    // The extra frame leaves a journal that belongs to the menu alone.
    void SetUp() override {
        g.goSelectLesson();
        host.step();
    }
    void down(int x, int y) {
        g.touchedPointX = x;
        g.touchedPointY = y;
        g.ProcessTouched_SelectLesson();
    }
    void move(int x, int y) {
        g.touchingPointX = x;
        g.touchingPointY = y;
        g.ProcessTouching_SelectLesson();
    }
};

// Entry n takes y from 401 + 200 (n - 1) to 579 + 200 (n - 1), and x from 0 to 649. Entry 3, for
// example, spans 801 to 979, and the gaps between bands pick nothing.
TEST_F(LessonMenuTest, ATouchPicksTheEntryOfItsBand) {
    struct Case {
        int x, y;
        int entry;
    };
    const Case cases[] = {
        {0, 401, 1},    {649, 579, 1}, {300, 580, 0},  {300, 600, 0},  {300, 601, 2},  {300, 779, 2},
        {300, 801, 3},  {300, 979, 3}, {300, 1001, 4}, {300, 1179, 4}, {300, 1201, 5}, {300, 1379, 5},
        {300, 1380, 0}, {300, 400, 0}, {650, 500, 0},  {-1, 500, 0},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so an entry picked by the case before cannot pass for a hit.
        g.lessonSelect = 0;
        down(c.x, c.y);
        EXPECT_EQ(g.lessonSelect, c.entry) << c.x << ", " << c.y;
    }
}

// Holding an entry is stricter than picking it: a touch may begin at x 0, but sliding to x 99
// already lets go, while 100 still holds. Sliding into the band of entry 2 clears the choice and
// does not move it there.
TEST_F(LessonMenuTest, SlidingOffTheEntryOrTheReturnButtonDisarmsIt) {
    down(300, 500);
    move(100, 579);
    EXPECT_EQ(g.lessonSelect, 1);
    move(99, 500);
    EXPECT_EQ(g.lessonSelect, 0);
    down(300, 500);
    move(300, 650);
    EXPECT_EQ(g.lessonSelect, 0) << "another entry's band";

    down(100, 1800);
    EXPECT_TRUE(g.isTouchingReturnBotton);
    EXPECT_EQ(g.lessonSelect, 0);
    // One unit apart, these two points mark the right edge of the area that keeps the button
    // armed.
    move(203, 1845);
    EXPECT_TRUE(g.isTouchingReturnBotton);
    move(204, 1845);
    EXPECT_FALSE(g.isTouchingReturnBotton);
}

TEST_F(LessonMenuTest, TheReturnButtonLeadsToTheTitleWithAClick) {
    finger.down(100, 1800);
    finger.up(100, 1800);
    // The game sees the release one frame after `up`, so the click is in the journal of this frame
    // and the last check reads it there.
    finger.idle();
    EXPECT_EQ(g.gameState, Game::TITLE);
    EXPECT_FALSE(g.isTouchingReturnBotton);
    EXPECT_EQ(host.effectsPlayed(), (std::vector<std::string>{"TsSoundSnd12"}));
}

// The value goes from 0 to 2, then alternates between 1 and 2; both 0 and 1 count as on.
TEST_F(LessonMenuTest, TheGuideSwitchTurnsOffFirstThenOnAndKeepsItsPlace) {
    std::map<std::string, float>& store = host.platform.preferences.values;
    ASSERT_EQ(g.showDemo, 0);
    for (int expected : {2, 1, 2}) {
        // Empties the journal, so each turn of the switch must play its own single click.
        host.step();
        down(400, 1560);
        EXPECT_EQ(g.showDemo, expected);
        EXPECT_EQ(store.count("showDemo"), 0u);  // the switch is for this run only
        EXPECT_EQ(host.effectsPlayed(), (std::vector<std::string>{"TsSoundSnd12"}));
    }
    // The switch's box ends where the entries' column does.
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{199, 1560}, {650, 1560}, {400, 1500}, {400, 1623}}) {
        // A full tap sends the press and the release, so neither of them may turn the switch
        // outside its box. The value stays at the 2 left by the loop.
        finger.tap(x, y);
        EXPECT_EQ(g.showDemo, 2) << x << ", " << y;
    }
}

// The inner block ends the first game before the second starts, like closing and relaunching. What
// passes between them is `kept`, copied out while the first host still exists.
TEST(LessonMenuRestartTest, TheGuideSwitchLastsForTheRunAndTheStoredValueComesBack) {
    std::map<std::string, float> kept;
    {
        HostedGame host(storySeen());
        Finger finger(host);
        host.game.goSelectLesson();
        finger.tap(400, 1560);  // off
        EXPECT_EQ(host.game.showDemo, 2);
        kept = host.platform.preferences.values;
    }
    EXPECT_EQ(kept.count("showDemo"), 0u);
    HostedGame::Device device = storySeen();
    // Replaces the prepared store with the one the first run left, so anything that run had saved
    // would show up here.
    device.store = kept;
    HostedGame host(device);
    EXPECT_EQ(host.game.showDemo, 0);
}

struct StartCase {
    int entry;
    // A cell of the lesson's first board; colour -1 when it is drawn at random.
    int column, row, kind, colour;
    // Whether an effect is expected in the frame that sees the release; of the cases below, only
    // entry 5 has one.
    bool click;
};

// Takes over the menu fixture, so every case starts from a freshly opened menu.
class LessonStartTest : public LessonMenuTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LessonStartTest, AReleaseOnAnEntryOpensItsLessonOnItsFirstBoard) {
    const StartCase& c = GetParam();
    // A marker that must be back at 0, which shows that the lesson restarts the guide's counter.
    g.demoCount = 77;
    // Aims inside the entry's band: 490 for entry 1, 1290 for entry 5, whose band is 1201 to 1379.
    finger.down(300, 490 + 200 * (c.entry - 1));
    finger.up(300, 490 + 200 * (c.entry - 1));
    finger.idle();
    EXPECT_EQ(g.gameState, Game::PLAYING);
    EXPECT_EQ(g.gameMode, Game::LESSON);
    EXPECT_EQ(g.lessonSelect, c.entry);
    EXPECT_EQ(g.playSwitch, 1);
    EXPECT_EQ(g.pageNum, 0);
    EXPECT_EQ(g.demoCount, 0);
    EXPECT_EQ(g.nowBGM, 2);
    const Panel& cell = g.panel[c.column][c.row];
    EXPECT_EQ(cell.cakeState, Game::ON);
    EXPECT_EQ(cell.cake, c.kind);
    // A colour drawn at random cannot be predicted here, so for -1 only the kind is checked.
    if (c.colour >= 0) {
        EXPECT_EQ(cell.color, c.colour);
    }
    EXPECT_EQ(host.effectsPlayed().size(), c.click ? 1u : 0u);
}

// The cell differs from case to case, so opening the wrong lesson is likely to be noticed. The
// generated names, such as `Lesson3`, identify a failing entry and must be unique and free of
// punctuation for the test framework.
INSTANTIATE_TEST_SUITE_P(Entries, LessonStartTest,
                         ::testing::Values(StartCase{1, 2, 6, 0, 0, false}, StartCase{2, 2, 6, 2, 1, false},
                                           StartCase{3, 1, 6, 1, 2, false}, StartCase{4, 0, 6, 1, 1, false},
                                           StartCase{5, 0, 8, Game::STONE, -1, true}),
                         [](const auto& entry) { return "Lesson" + std::to_string(entry.param.entry); });

}  // namespace
