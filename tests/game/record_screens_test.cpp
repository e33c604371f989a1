/*
 * Checks the record menu, the records screen and the missions list: where touches land, which
 * screen a release leads to, and what is drawn. Touch tests write the coordinates into the game
 * and call its Process handlers directly, so most of them need no frame. Drawing tests set the
 * records, show a screen for one frame and compare image names and positions. The last test builds
 * its own games, because it needs a store that is filled before the first frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/ts_context.h"
#include "framework/ts_proxy.h"
#include "game/missions_list_layout.h"
#include "tests/game/hosted_game.h"

namespace {

using Draw = std::tuple<std::string, int, int>;

// Shares one hosted game with helpers that read its last frame. The image, text and sound helpers
// report on frames that have run, so a field changed by hand shows up in the drawings after the
// next step.
class RecordScreensTest : public ::testing::Test {
  protected:
    testing_support::HostedGame host;
    Game& g = host.game;

    /// The images drawn by the last frame, as (name, x, y).
    std::vector<Draw> draws() {
        // Coordinates are cut down to whole numbers, which lets the tests compare a draw as an
        // exact tuple.
        std::vector<Draw> list;
        for (const auto& d : g.Proxy().Context().Graphics().FrameDraws())
            list.emplace_back(std::string(d.image.Path()), static_cast<int>(d.x), static_cast<int>(d.y));
        return list;
    }
    std::vector<Draw> drawsNamed(const std::string& prefix) {
        std::vector<Draw> list;
        for (const Draw& d : draws()) {
            // rfind with start position 0 can match at the beginning of the name and nowhere else.
            // A prefix also takes in longer names: "img41" finds "img41e" too.
            if (std::get<0>(d).rfind(prefix, 0) == 0) list.push_back(d);
        }
        return list;
    }
    bool drew(const Draw& d) {
        const auto all = draws();
        return std::find(all.begin(), all.end(), d) != all.end();
    }
    std::vector<std::string> texts() {
        std::vector<std::string> shown;
        for (const auto& label : host.platform.textLabels.labels()) {
            // Labels with no text are skipped, so the list holds what a player could read.
            if (!label.text().empty()) shown.push_back(label.text());
        }
        return shown;
    }
    int clicks() {
        const auto effects = host.effectsPlayed();
        return static_cast<int>(std::count(effects.begin(), effects.end(), "TsSoundSnd12"));
    }
    void touchDown(int x, int y) {
        // Sets the coordinates and nothing more; the test calls the screen's ProcessTouched
        // handler itself. touchMove does the same for the ProcessTouching handlers, which read a
        // separate pair of fields.
        g.touchedPointX = x;
        g.touchedPointY = y;
    }
    void touchMove(int x, int y) {
        g.touchingPointX = x;
        g.touchingPointY = y;
    }
    void show(int state) {
        // Enters a screen without going through a release handler, then runs one frame so that its
        // images exist.
        g.gameState = state;
        g.playSwitch = 1;
        host.step();
    }
};

TEST_F(RecordScreensTest, MenuEntriesAndReturnButtonOnTouchDown) {
    struct Case {
        int x, y;
        int lessonSelect;
        bool armed;
    };
    // The points lie on both sides of the box edges. Entry 1 takes y 601 to 779 and entry 2 takes
    // y 1001 to 1179, both up to x 649; the return button takes x 78 to 203 and y 1721 to 1845.
    // One unit outside, as at x 650, y 600 or x 204, nothing is chosen.
    const Case cases[] = {
        {0, 601, 1, false},   {649, 779, 1, false},  {100, 1001, 2, false}, {649, 1179, 2, false},
        {650, 700, 0, false}, {100, 600, 0, false},  {100, 900, 0, false},  {78, 1721, 0, true},
        {203, 1845, 0, true}, {204, 1800, 0, false}, {78, 1720, 0, false},
    };
    for (const Case& c : cases) {
        // Both fields are cleared for each point, so that a hit from the previous case cannot pass
        // for a new one.
        g.lessonSelect = 0;
        g.isTouchingReturnBotton = false;
        touchDown(c.x, c.y);
        g.ProcessTouched_SelectRecord();
        EXPECT_EQ(g.lessonSelect, c.lessonSelect) << c.x << "," << c.y;
        EXPECT_EQ(g.isTouchingReturnBotton, c.armed) << c.x << "," << c.y;
    }
}

TEST_F(RecordScreensTest, MenuHighlightStaysOnlyInsideItsOwnEntry) {
    struct Case {
        int entry, x, y;
        int after;
    };
    // Moving is stricter on the left than touching down: x 99 drops the highlight, although a
    // touch at x 0 sets it. Sliding from entry 1 onto entry 2 at (120, 1100) gives 0, so a finger
    // cannot carry the highlight from one entry to the other.
    for (const Case& c : {Case{1, 120, 700, 1}, Case{1, 99, 700, 0}, Case{1, 120, 1100, 0},
                          Case{2, 649, 1100, 2}, Case{2, 300, 780, 0}}) {
        g.lessonSelect = c.entry;
        touchMove(c.x, c.y);
        g.ProcessTouching_SelectRecord();
        EXPECT_EQ(g.lessonSelect, c.after) << c.entry << " " << c.x << "," << c.y;
    }
}

TEST_F(RecordScreensTest, ReturnButtonDisarmsWhenTheFingerLeavesItsBox) {
    // The three screens share one button box and one armed flag, so they go through the same two
    // moves: (150, 1800) inside, then x 204, one unit past the right edge.
    const std::function<void(Game&)> handlers[] = {[](Game& game) { game.ProcessTouching_SelectRecord(); },
                                                   [](Game& game) { game.ProcessTouching_Record(); },
                                                   [](Game& game) { game.ProcessTouching_Norma(); }};
    for (const auto& touching : handlers) {
        g.isTouchingReturnBotton = true;
        touchMove(150, 1800);
        touching(g);
        EXPECT_TRUE(g.isTouchingReturnBotton);
        touchMove(204, 1800);
        touching(g);
        EXPECT_FALSE(g.isTouchingReturnBotton);
    }
}

TEST_F(RecordScreensTest, TransitionsBetweenTheScreensAndTheTitle) {
    // Menu -> missions list: the guide's greeting starts from the beginning.
    show(Game::SELECT_RECORD);
    // A value other than 0 tells a reset apart from a count that was kept: the way into the
    // missions list clears it, while the way to the records and back leaves 70 in place.
    g.faceCount = 70;
    g.lessonSelect = 1;
    g.ProcessReleased_SelectRecord();
    EXPECT_EQ(g.gameState, Game::NORMA);
    EXPECT_EQ(g.faceCount, 0);
    EXPECT_EQ(g.lessonSelect, 0);
    // The handlers run outside a frame, so their sound joins the journal of the frame that show()
    // ran and can be counted here.
    EXPECT_EQ(clicks(), 1);

    // Missions list -> menu, through the title's resets.
    g.normaSelect = 12;
    g.isTouchingReturnBotton = true;
    g.ProcessReleased_Norma();
    EXPECT_EQ(g.gameState, Game::SELECT_RECORD);
    EXPECT_EQ(g.normaSelect, 0);
    EXPECT_EQ(g.faceCount, 0);
    EXPECT_FALSE(g.isTouchingReturnBotton);

    // Menu -> records -> menu: the guide's cycle goes on.
    g.faceCount = 70;
    g.lessonSelect = 2;
    g.ProcessReleased_SelectRecord();
    EXPECT_EQ(g.gameState, Game::RECORD);
    EXPECT_EQ(g.faceCount, 70);
    g.isTouchingReturnBotton = true;
    g.ProcessReleased_Record();
    EXPECT_EQ(g.gameState, Game::SELECT_RECORD);
    EXPECT_EQ(g.faceCount, 70);
    EXPECT_FALSE(g.isTouchingReturnBotton);

    // A release with nothing armed or highlighted does nothing.
    g.ProcessReleased_SelectRecord();
    EXPECT_EQ(g.gameState, Game::SELECT_RECORD);

    // Menu -> title.
    g.isTouchingReturnBotton = true;
    // The same handler serves both ways out of the menu: a highlighted entry opens its screen, and
    // an armed return button leads to the title.
    g.ProcessReleased_SelectRecord();
    EXPECT_EQ(g.gameState, Game::TITLE);
    EXPECT_FALSE(g.isTouchingReturnBotton);
}

TEST_F(RecordScreensTest, MissionGridPicksTheFirstCellWhoseBoxHoldsTheTouch) {
    struct Case {
        int x, y;
        int selected;
    };
    // Boxes are 125 units wide and high but stand 114 apart across and 120 apart down, so
    // neighbours overlap. The second cell starts at x 368, yet x 369 still falls in the first box,
    // which ends at 378; x 379 is the first to give cell 1. Downwards, y 450 is still cell 0 and y
    // 455 is cell 5, the first of the next row of five.
    const Case cases[] = {
        {254, 330, 0},   {378, 454, 0},   // both corners of the first box
        {369, 400, 0},   {379, 400, 1},   // the overlap belongs to the earlier cell
        {834, 1054, 29}, {720, 940, 28},  //
        {300, 450, 0},   {300, 455, 5},   //
        {253, 400, 7},   {835, 400, 7},   // outside the grid: unchanged
    };
    for (const Case& c : cases) {
        // Cell 7 is selected beforehand so that a touch outside the grid can be seen to leave the
        // selection alone.
        g.normaSelect = 7;
        touchDown(c.x, c.y);
        g.ProcessTouched_Norma();
        EXPECT_EQ(g.normaSelect, c.selected) << c.x << "," << c.y;
    }
}

TEST(MissionsListLayout, LongerListsShareTheBandAndKeepEveryCellTappable) {
    // A list of more than thirty missions lays out from its count: its rows come closer so that
    // the last one ends where the sixth row of thirty does, and each cell's far corner (the one no
    // earlier cell's box reaches) picks it.
    const int lastRowTopOfThirty = missions_list::cellTop(29, 30);
    // With five cells to a row, 30 and 35 fill their last row, 31 and 36 begin a new one with a
    // single cell, and 50 makes ten rows.
    for (int count : {30, 31, 35, 36, 50}) {
        for (int m = 0; m < count; ++m) {
            const int x = missions_list::cellLeft(m) + missions_list::k_BoxWidth - 1;
            const int y = missions_list::cellTop(m, count) + missions_list::k_BoxHeight - 1;
            EXPECT_EQ(missions_list::missionAt(x, y, count), m) << m << " of " << count;
        }
        EXPECT_LE(missions_list::cellTop(count - 1, count), lastRowTopOfThirty) << count;
    }
}

TEST_F(RecordScreensTest, CornerTapsAddUpAcrossScreensAndWipeWhereTheTenthFalls) {
    g.highScores = {900, 800, 0, 0, 0};
    g.highCombo = 4;
    g.normaClear[3] = 1;
    touchDown(1000, 50);
    // Nine taps are one short of the wipe, so the scores must still stand after them.
    for (int tap = 0; tap < 9; ++tap)
        g.ProcessTouched_Record();
    EXPECT_EQ(g.highScores[0], 900);
    // The tenth tap falls on the missions list. It wipes the missions and not the scores, and
    // brings the shared count in `secret` back to 0.
    g.ProcessTouched_Norma();
    EXPECT_EQ(g.normaClear[3], 0);
    // The wipe reaches the store as well, up to the last of the thirty missions, whose index is
    // 29.
    EXPECT_EQ(host.platform.preferences.values.at("normaClear29"), 0.0f);
    EXPECT_EQ(g.highScores[0], 900);
    EXPECT_EQ(g.secret, 0);

    // The count started again from 0, so the records screen needs a full ten taps of its own.
    for (int tap = 0; tap < 10; ++tap)
        g.ProcessTouched_Record();
    EXPECT_EQ(g.highScores, (std::array<int, 5>{}));
    EXPECT_EQ(g.highCombo, 0);
    EXPECT_EQ(host.platform.preferences.values.at("highScore0"), 0.0f);
}

TEST_F(RecordScreensTest, FreshStoreShowsOnlyLabelsAndEmptyCells) {
    show(Game::RECORD);
    EXPECT_TRUE(drawsNamed("img11_").empty()) << "no score, combo or level row";
    EXPECT_TRUE(drew({"img21_7", 100, 400}));
    EXPECT_TRUE(drew({"img42_5", 78, 1720}));

    show(Game::NORMA);
    // Each of the thirty cells is drawn with the same picture while no mission has been achieved.
    EXPECT_EQ(drawsNamed("img10_8").size(), 30u);
    // The name is compared whole here, since "img1" as a prefix would match the cell and digit
    // images too.
    EXPECT_TRUE(drew({"img1", 259, 330}));
    EXPECT_TRUE(drawsNamed("img41").empty());
    // A single text shows, that of mission 0, because normaSelect is 0.
    EXPECT_EQ(texts(), (std::vector<std::string>{g.normaText[0]}));
}

TEST_F(RecordScreensTest, RecordsShowDatedRows) {
    g.eng = true;
    g.highScores = {5100, 300, 0, 0, 0};
    // The first score alone gets a date; the second is set without one.
    g.highScoreDates[0] = DateStamp{2024, 5, 17, 12, 0, 0};
    g.highCombo = 4;
    g.highComboDate = DateStamp{2023, 12, 1, 0, 0, 0};
    show(Game::RECORD);
    EXPECT_TRUE(drew({"img21_7e", 100, 400}));
    // "1: 5100" from x 350: the rank, the colon, a gap, then the score.
    EXPECT_TRUE(drew({"img11_1", 350, 480}));
    // Digit images carry their digit after "img11_", and number 10 is the colon. The score's first
    // digit, 5, therefore starts at x 450, and the next row lies 100 units lower at y 580.
    EXPECT_TRUE(drew({"img11_10", 405, 480}));
    EXPECT_TRUE(drew({"img11_5", 450, 480}));
    EXPECT_TRUE(drew({"img11_2", 350, 580}));
    EXPECT_TRUE(drawsNamed("img11_").size() > 0);
    // Its date: year, month and day as three right-aligned small numbers.
    EXPECT_TRUE(drew({"img11_84", 155, 515}));
    // Small digits are numbered from 80 and sit 35 units below their row. For 2024-5-17 that gives
    // 84 for the last digit of the year, 85 for the month, then 81 and 87 for the day.
    EXPECT_TRUE(drew({"img11_85", 215, 515}));
    EXPECT_TRUE(drew({"img11_81", 257, 515}));
    EXPECT_TRUE(drew({"img11_87", 275, 515}));
    EXPECT_TRUE(drew({"img11_4", 350, 1170}));   // best combo
    EXPECT_TRUE(drew({"img11_81", 278, 1205}));  // on the 1st
    const auto digits = drawsNamed("img11_");
    EXPECT_TRUE(std::none_of(digits.begin(), digits.end(), [](const Draw& d) {
        // y 680 is where a third score would stand, two rows of 100 below 480, and 1440 is the row
        // of the level.
        return std::get<2>(d) == 680 || std::get<2>(d) == 1440;
    })) << "no third score, no level";
}

TEST_F(RecordScreensTest, AchievedMissionShowsItsCellStampAndDate) {
    g.eng = true;
    g.normaClear[13] = 1;
    g.normaClearDates[13] = DateStamp{2024, 5, 17, 12, 0, 3};
    g.normaSelect = 13;
    show(Game::NORMA);
    // Mission 13 is row 2, column 3 (13 = 2 * 5 + 3), so its picture moves 114 * 3 right and 120 *
    // 2 down from cell 0.
    EXPECT_TRUE(drew({"img10_4", 274 + 114 * 3, 350 + 240}));  // row 2 keeps the plain x
    EXPECT_TRUE(drew({"img1", 259 + 114 * 3, 330 + 240}));
    EXPECT_TRUE(drew({"img41e", 370, 1365}));
    // These digits are numbered from 40, and the three parts of the date stand 100 units apart,
    // each checked at its last digit.
    EXPECT_TRUE(drew({"img11_44", 330 + 175, 1500}));  // the year's units digit
    EXPECT_TRUE(drew({"img11_45", 430 + 175, 1500}));  // month 5
    EXPECT_TRUE(drew({"img11_47", 530 + 175, 1500}));  // day 17
    EXPECT_EQ(texts(), (std::vector<std::string>{"Order Fatty-Tuna"}));

    // Mission 13 stays selected but is no longer achieved, so the stamp must vanish even though
    // mission 5 now counts as achieved.
    g.normaClear[13] = 0;
    g.normaClear[5] = 1;
    host.step();
    // Mission 5 is row 1, column 0: five units right of the plain x 274, and 120 down.
    EXPECT_TRUE(drew({"img10_3", 279, 350 + 120}));  // row 1, shifted right
    EXPECT_TRUE(drawsNamed("img41").empty());
}

TEST_F(RecordScreensTest, GuideIdlesOnTheMenuAndGreetsOnTheMissionsList) {
    auto guideFrames = [&](int frames) {
        std::vector<std::string> seen;
        for (int n = 0; n < frames; ++n) {
            host.step();
            std::string names;
            for (const Draw& d : draws()) {
                const std::string& name = std::get<0>(d);
                // The guide's pictures are told apart by a five-character name and x 775. Their
                // numbers are joined in drawing order, so "4648" means 48 drawn over 46.
                if (name.size() == 5 && name.rfind("img", 0) == 0 && std::get<1>(d) == 775)
                    names += name.substr(3);
            }
            seen.push_back(names);
        }
        return seen;
    };
    show(Game::SELECT_RECORD);
    // show() has already run a frame, so the count is set back to 0; entry n of the result then
    // belongs to faceCount n + 1.
    g.faceCount = 0;
    const auto idle = guideFrames(170);
    EXPECT_EQ(idle[0], "47");      // faceCount 1
    EXPECT_EQ(idle[19], "46");     // 20
    EXPECT_EQ(idle[139], "4648");  // 140: a blink over the idle picture
    EXPECT_EQ(idle[143], "4649");  // 144
    EXPECT_EQ(idle[159], "47");    // 160 starts the cycle again
    // Frame 160 wraps the count to 1, and ten more frames bring it to 11.
    EXPECT_EQ(g.faceCount, 11);

    g.gameState = Game::NORMA;
    g.faceCount = 0;
    // The greeting changes picture every seven frames, at counts 15, 22 and 29, and then holds the
    // last one instead of starting over.
    const auto greeting = guideFrames(60);
    EXPECT_EQ(greeting[13], "50");
    EXPECT_EQ(greeting[14], "64");
    EXPECT_EQ(greeting[21], "65");
    EXPECT_EQ(greeting[28], "66");
    EXPECT_EQ(greeting[59], "66");
}

}  // namespace

TEST(RecordScreens, AStoredScoreBeyondWhatTheGameCanReachIsShownAtTheCap) {
    // The cases cover a value too large for any int, one that fits an int but lies above the cap,
    // a seven-digit score that must come through unchanged, and an ordinary one.
    const std::pair<float, int> cases[] = {
        {1e20f, Game::MAX_VALUE}, {12345678.0f, Game::MAX_VALUE}, {9999999.0f, 9999999}, {5100.0f, 5100}};
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored);
        testing_support::HostedGame::Device device;
        device.store = {{"highScore0", stored}, {"first", 1.0f}};
        // Each case needs a new game, because the store has to be filled before the game is
        // created.
        testing_support::HostedGame host(device);
        host.step();
        EXPECT_EQ(host.game.highScores[0], shown);
        host.game.gameState = Game::RECORD;
        host.game.playSwitch = 1;
        host.step();
        // The row "1: SCORE": its digits after the rank and the colon, each whole on the canvas.
        std::string digits;
        for (const auto& d : host.game.Proxy().Context().Graphics().FrameDraws()) {
            const std::string name(d.image.Path());
            // Keeps the digits of the first row's score: the rank at x 350 and the colon at 405
            // lie left of 450, and the date is drawn at another y.
            if (d.y != 480.0f || d.x < 450.0f || name.rfind("img11_", 0) != 0) continue;
            // Six is the length of "img11_", so what remains is the digit. Joining works because
            // the digits are drawn from left to right.
            digits += name.substr(6);
            EXPECT_LE(d.x + d.image.GetSize().x, 1080.0f) << name;
        }
        EXPECT_EQ(digits, std::to_string(shown));
    }
}
