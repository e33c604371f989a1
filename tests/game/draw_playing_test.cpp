// The playing screen's layers, as one frame draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/trace/trace_writer.h"
#include "game/screen_texts.h"
#include "tests/game/draw_probe.h"
#include "tests/support/json.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::DrawList;
using testing_support::Drawn;
using testing_support::drawsDuring;
using testing_support::drawsNamed;
using testing_support::hasDraw;
using testing_support::Json;
using testing_support::namesOf;

// Starts from a host stepped once, with a single row of pieces at the bottom of the board. The
// tests then set fields of `g` by hand and draw.
class PlayingScreen : public ::testing::Test {
  protected:
    testing_support::HostedGame host;
    Game& g = host.game;

    void SetUp() override {
        host.step();
        host.layBoard({"......", "......", "......", "......", "......", "......", "012012"});
    }
    // Calls DrawPlaying directly and not through a step, so no play update changes the fields a
    // test has set before they are drawn. Drawing itself does move `select`.
    DrawList drawPlaying() {
        return drawsDuring(host, [&] { g.DrawPlaying(); });
    }
    /// Where the first draw of `name` stands in the frame, or -1.
    static int indexOf(const DrawList& list, const std::string& name) {
        // The whole name must match, so "img22" does not find "img22e".
        const auto names = namesOf(list);
        const auto it = std::find(names.begin(), names.end(), name);
        return it == names.end() ? -1 : static_cast<int>(it - names.begin());
    }
};

TEST_F(PlayingScreen, LayersComeInTheirOrder) {
    g.rail = 30;
    g.score = 1234;
    g.maxCombo = 5;
    g.level = 12;
    const DrawList list = drawPlaying();
    // Guards the fixed indexes, up to 48, that are read below.
    ASSERT_GE(list.size(), 50u);
    EXPECT_EQ(list[0], (Drawn{"img45", 90, 310}));
    // Entry 0 stays at y 310 while the tiles start at 310 - 30 = 280. They come column by column,
    // eight to a column and 150 apart: entry 8 is at 280 + 7 x 150 = 1330, and entry 48 ends the
    // sixth column, at x = 90 + 5 x 150 = 840.
    EXPECT_EQ(list[1], (Drawn{"img9", 90, 280}));  // the tiles rise with the board
    EXPECT_EQ(list[8], (Drawn{"img9", 90, 1330}));
    EXPECT_EQ(list[48], (Drawn{"img9", 840, 1330}));
    const int board = indexOf(list, "img3_0");
    const int frame = indexOf(list, "img37");
    const int fast = indexOf(list, "img42_0");
    const int pause = indexOf(list, "img42_1");
    const int scoreLabel = indexOf(list, "img21_2");
    const int comboLabel = indexOf(list, "img21_1");
    const int mode = indexOf(list, "img14");
    const int guide = indexOf(list, "img47");
    // A picture that is not drawn has index -1. As the chain starts above 48 and must rise, it
    // fails for a missing picture as well as for one out of place.
    EXPECT_LT(48, board);
    EXPECT_LT(board, frame);
    EXPECT_LT(frame, fast);
    EXPECT_EQ(fast + 1, pause);
    EXPECT_LT(pause, scoreLabel);
    EXPECT_LT(scoreLabel, comboLabel);
    EXPECT_LT(comboLabel, mode);
    EXPECT_LT(mode, guide);
    // The guide is the frame's last entry, so nothing is drawn over it.
    EXPECT_EQ(guide + 1, static_cast<int>(list.size()));
    EXPECT_EQ(list[fast], (Drawn{"img42_0", 78, 1410}));
    EXPECT_EQ(list[pause], (Drawn{"img42_1", 228, 1410}));
    // The digits follow their label from the left: 1234 takes the next four entries, and its 4 is
    // picture 50 + 4. The combo's 5 is 50 + 5 likewise, but the level's digits are plain pictures
    // 1 and 2, set 60 apart.
    EXPECT_EQ(list[scoreLabel + 4], (Drawn{"img11_54", 240, 170}));  // the score's last digit
    EXPECT_EQ(list[comboLabel + 1], (Drawn{"img11_55", 610, 170}));
    EXPECT_EQ(list[mode], (Drawn{"img14", 825, 70}));
    EXPECT_EQ(list[mode + 1], (Drawn{"img11_1", 870, 165}));
    EXPECT_EQ(list[mode + 2], (Drawn{"img11_2", 930, 165}));
}

TEST_F(PlayingScreen, APausedGameHidesThePiecesAndShowsTheRecords) {
    g.playState = Game::PAUSE;
    g.highScores[0] = 5000;
    g.highCombo = 4;
    g.highLevel = 9;
    g.select = 19;
    const DrawList list = drawPlaying();
    EXPECT_TRUE(drawsNamed(list, "img3_").empty());
    EXPECT_TRUE(drawsNamed(list, "img2_").empty());
    EXPECT_TRUE(hasDraw(list, "img37"));
    EXPECT_TRUE(hasDraw(list, "img43_1"));  // the pause button held down
    const int banner = indexOf(list, "img17");
    ASSERT_GE(banner, 0);
    EXPECT_EQ(list[banner], (Drawn{"img17", 360, 600}));
    EXPECT_EQ(g.select, 1);  // it goes round 1 ... 19
    EXPECT_EQ(list[banner + 1], (Drawn{"img33", 225, 600}));
    EXPECT_EQ(list[banner + 2], (Drawn{"img33", 740, 600}));
    EXPECT_EQ(list[banner + 3], (Drawn{"img21_0", 120, 770}));
    EXPECT_EQ(list[banner + 7], (Drawn{"img11_60", 310, 840}));  // 5000 ends at 170 + 140
    EXPECT_TRUE(hasDraw(list, "img21_5"));
    EXPECT_TRUE(hasDraw(list, "img21_6"));
    // Record digits are pictures 60 + digit, so the best level's 9 is the one draw of img11_69.
    EXPECT_EQ(drawsNamed(list, "img11_69"), (DrawList{{"img11_69", 870, 840}}));

    // `select` also picks the pictures at the banner's sides: img33 when it wraps from 19, img35
    // when set to 9.
    g.select = 9;
    const DrawList later = drawPlaying();
    EXPECT_EQ(later[indexOf(later, "img17") + 1].name, "img35");
}

TEST_F(PlayingScreen, GameOverShowsTheRecordsRowFromFrameSixtyOneWithMarksForThisGamesRecords) {
    g.playState = Game::GAMEOVER;
    DateStamp ended;
    ended.SetYear(2024);
    ended.SetMonth(5);
    ended.SetDay(17);
    g.dateNow = ended;
    g.highComboDate = g.dateNow;  // only the best combo was beaten by this game
    // Differs from `ended` in the year alone, so comparing just day and month would wrongly mark
    // the score and level records too.
    DateStamp earlier = ended;
    earlier.SetYear(2023);
    g.highScoreDates[0] = earlier;
    g.highLevelDate = earlier;
    struct Case {
        int finishCount;
        // Null where the picture beside the banner is not checked.
        const char* picture;
        bool records;
    };
    // 60 and 61 stand on the two sides of the change: the records row is still absent at 60 and
    // present at 61. The first three rows each catch a different picture beside the banner.
    const Case cases[] = {{0, "img33", false},
                          {27, "img29", false},
                          {39, "img31", false},
                          {60, nullptr, false},
                          {61, nullptr, true}};
    for (const Case& c : cases) {
        g.finishCount = c.finishCount;
        const DrawList list = drawPlaying();
        const int banner = indexOf(list, "img22");
        ASSERT_GE(banner, 0);
        EXPECT_EQ(list[banner], (Drawn{"img22", 135, 500}));
        if (c.picture) {
            EXPECT_EQ(list[banner + 1], (Drawn{c.picture, 425, 500})) << c.finishCount;
        }
        EXPECT_EQ(hasDraw(list, "img21_0"), c.records) << c.finishCount;
        // One mark at most, for the combo, since the other two dates lie a year back; none while
        // the records are hidden.
        const DrawList marks = c.records ? DrawList{{"img21_14", 470, 900}} : DrawList{};
        EXPECT_EQ(drawsNamed(list, "img21_14"), marks) << c.finishCount;
    }
    g.eng = true;
    g.finishCount = 3;
    const DrawList english = drawPlaying();
    // The English banner is a picture of its own, and the one beside it stands 50 further right,
    // at 475 instead of 425.
    EXPECT_EQ(english[indexOf(english, "img22e") + 1], (Drawn{"img33", 475, 500}));
}

TEST_F(PlayingScreen, PuzzlePlayShowsItsButtonsAndOneIconPerMoveLeft) {
    g.gameMode = Game::PUZZLE;
    // In puzzle mode `score` holds the moves left: 3 gives three icons, at x = 200, 300 and 400.
    g.score = 3;
    g.level = 7;
    g.isTouchingReturnBotton = true;
    const DrawList list = drawPlaying();
    EXPECT_EQ(drawsNamed(list, "img32"),
              (DrawList{{"img32", 200, 170}, {"img32", 300, 170}, {"img32", 400, 170}}));
    EXPECT_TRUE(hasDraw(list, "img42_4"));
    EXPECT_TRUE(hasDraw(list, "img43_5"));
    EXPECT_TRUE(hasDraw(list, "img15"));
    EXPECT_FALSE(hasDraw(list, "img21_2"));

    g.puzzleState = 3;  // cleared
    // The cleared banner's side picture follows `select` as the pause banner's does.
    g.select = 9;
    const DrawList cleared = drawPlaying();
    const int clear = indexOf(cleared, "img19");
    ASSERT_GE(clear, 0);
    EXPECT_EQ(cleared[clear], (Drawn{"img19", 360, 600}));
    EXPECT_EQ(cleared[clear + 1], (Drawn{"img35", 225, 600}));

    g.puzzleState = 2;  // failed
    g.count = 31;
    const DrawList failed = drawPlaying();
    EXPECT_EQ(drawsNamed(failed, "img30"), (DrawList{{"img30", 250, 600}, {"img30", 750, 600}}));
    EXPECT_TRUE(hasDraw(failed, "img20"));
}

TEST_F(PlayingScreen, LessonPlayHasButtonsOnlyInTheFourthLessonsFirstPages) {
    g.gameMode = Game::LESSON;
    g.playSwitch = 0;
    struct Case {
        int lesson, page;
        bool buttons;
    };
    // Pages 21 and 22 of lesson 4 stand on the two sides of the change. Lesson 2 at page 0 shows
    // that a low page number alone does not bring the buttons.
    for (const Case& c : {Case{4, 21, true}, Case{4, 22, false}, Case{2, 0, false}}) {
        g.lessonSelect = c.lesson;
        g.pageNum = c.page;
        const DrawList list = drawPlaying();
        EXPECT_EQ(hasDraw(list, "img42_0"), c.buttons) << c.lesson << "/" << c.page;
        EXPECT_EQ(list[indexOf(list, "img16") + 1], (Drawn{"img11_" + std::to_string(c.lesson), 900, 165}));
    }
}

TEST_F(PlayingScreen, TheMissionBannerSlidesInAndTheDemoLabelTakesAnotherSlot) {
    g.eng = true;
    g.normaSelect = 0;
    g.normaTextE[0] = "Eat 3 tuna at once";
    // Drawn without a step, so the count stays 200: it is the banner's x, and the grey is 255 -
    // 200 = 55. As the count falls, the text moves left and brightens.
    g.normaCount = 200;
    g.playSwitch = 2;
    drawPlaying();
    const auto& texts = host.journal().texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].slot, 0);
    EXPECT_EQ(texts[0].text, ScreenTexts::k_DemoLabelE);
    EXPECT_EQ(texts[0].x, 400.0f);
    EXPECT_EQ(texts[0].y, 420.0f);
    EXPECT_EQ(texts[0].size, 48);
    EXPECT_EQ(texts[1].slot, 1);
    // `normaSelect` counts from 0, the mission number shown from 1.
    EXPECT_EQ(texts[1].text, "Mission 1: Eat 3 tuna at once Clear!!");
    EXPECT_EQ(texts[1].x, 200.0f);
    EXPECT_EQ(texts[1].y, 1850.0f);
    EXPECT_EQ(texts[1].size, 42);
    EXPECT_FLOAT_EQ(texts[1].color.r, 55.0f / 255.0f);
    EXPECT_EQ(texts[1].color.a, 1.0f);
}

TEST(PlayingScreenFrames, AFrameOfPlayWritesTheBannerIntoTheTraceRecord) {
    testing_support::HostedGame host;
    host.step();
    Game& g = host.game;
    host.layBoard({"......", "......", "......", "......", "......", "......", "012012"});
    g.normaSelect = 4;
    g.normaText[4] = "テスト";
    g.normaCount = 2;  // play lowers it by one in the frame
    host.step();
    const auto& texts = host.journal().texts;
    ASSERT_EQ(texts.size(), 1u);
    // English is not switched on here, so the text comes from `normaText`, with index 4 shown as
    // 5. The count is 1 when drawn, which gives x = 1 and a grey of 255 - 1 = 254.
    EXPECT_EQ(texts[0].text, std::string("みっしょん5: テスト くりあ!!"));
    EXPECT_EQ(texts[0].x, 1.0f);
    EXPECT_FLOAT_EQ(texts[0].color.g, 254.0f / 255.0f);
    EXPECT_EQ(host.platform.textLabels.labels()[0].text(), texts[0].text);
}

TEST(PlayingScreenFrames, TheTraceListsEachStringWithItsSlotPlaceSizeAndColour) {
    testing_support::HostedGame host;
    host.step();
    Game& g = host.game;
    host.layBoard({"......", "......", "......", "......", "......", "......", "012012"});
    g.eng = true;
    g.playSwitch = 2;
    g.normaSelect = 0;
    // The quotes must come through the JSON line's escaping and parsing unchanged.
    g.normaTextE[0] = "Eat \"3\"";
    g.normaCount = 101;  // 100 when drawn: grey 155 / 255
    host.step();

    testing_support::TempDir dir;
    const auto path = dir.path() / "trace.jsonl";
    {
        // The enclosing block ends the writer's life before the file is read back.
        app::TraceWriter trace(path.string());
        ASSERT_TRUE(trace.ok());
        trace.writeFrame(g, {});
    }
    std::ifstream in(path);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    const Json texts = Json::parse(line)["texts"];
    ASSERT_EQ(texts.size(), 2u) << texts.text();
    // An entry is [slot, text, x, y, size, [r, g, b, a]]. The label is compared whole, as its
    // numbers are exact; the banner goes field by field because its grey, 155 / 255, needs a
    // tolerance.
    EXPECT_EQ(texts[0], Json::parse(R"([0,"  -DEMO-",400,420,48,[1,1,1,1]])"));
    const Json& banner = texts[1];
    EXPECT_EQ(banner[0].integer(), 1);
    EXPECT_EQ(banner[1].string(), "Mission 1: Eat \"3\" Clear!!");
    EXPECT_EQ(banner[2].integer(), 100);
    EXPECT_EQ(banner[3].integer(), 1850);
    EXPECT_EQ(banner[4].integer(), 42);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(banner[5][k].number(), 155.0 / 255.0, 1e-6) << k;
    EXPECT_EQ(banner[5][3].number(), 1.0);
}

}  // namespace
