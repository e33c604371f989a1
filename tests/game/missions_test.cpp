/*
 * Checks what achieves the thirty missions and what follows an achievement: the stored flag and
 * date, the banner and the list. A test lays a board, has pieces eaten through judgeCake or marks
 * them with beDelete, and then looks at normaClear and the counters in attackNumber. Missions
 * about score and about joining a run are achieved within judgeCake itself, while those about
 * chains and about pieces or kinds eaten together need the next step, which totals what was eaten.
 * Several tests clear normaClear between cases, since a flag already set cannot count as newly
 * achieved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "framework/ts_context.h"
#include "framework/ts_proxy.h"
#include "tests/game/hosted_game.h"

namespace {

class MissionsTest : public ::testing::Test {
  protected:
    testing_support::HostedGame host;
    Game& g = host.game;

    std::set<int> achieved() const {
        std::set<int> missions;
        for (int n = 0; n < 30; ++n) {
            if (host.game.normaClear[n] != 0) missions.insert(n);
        }
        return missions;
    }
    /// Missions achieved by the next frame.
    std::set<int> achievedByNextFrame() {
        // Remembering the flags already set keeps earlier missions out of the result, so each
        // match of a chain can be checked by itself.
        const std::set<int> before = achieved();
        host.step();
        std::set<int> added;
        for (int n : achieved()) {
            if (before.count(n) == 0) added.insert(n);
        }
        return added;
    }
    /// Marks `n` pieces, column by column from the bottom, as matched since the last frame.
    void markEaten(int n) {
        // Goes through beDelete directly, with no judging and no points. markEaten(3) on the tuna
        // board takes (0, 7), (0, 6) and (0, 5); pieces already being eaten are passed over, so
        // the next call goes on from (0, 4). If the board runs out, fewer than n are marked.
        for (int x = 0; x < Game::k_Columns && n > 0; ++x) {
            for (int y = 7; y >= 1 && n > 0; --y) {
                if (g.panel[x][y].cakeState != Game::ON) continue;
                g.beDelete(x, y);
                --n;
            }
        }
        g.eraseFlag = 0;
    }
    bool logged(const std::string& text) const {
        const auto& lines = host.platform.log.lines;
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    /// Five rows of tuna under two empty ones: far from full, and one kind only.
    static const std::vector<std::string>& tunaBoard() {
        static const std::vector<std::string> rows{"......", "......", "000000", "000000",
                                                   "000000", "000000", "000000"};
        return rows;
    }
};

TEST_F(MissionsTest, EveryMissionHasItsTextInBothLanguages) {
    for (int n = 0; n < 30; ++n) {
        EXPECT_FALSE(g.normaText[n].empty()) << n;
        EXPECT_FALSE(g.normaTextE[n].empty()) << n;
    }
    EXPECT_EQ(g.normaText[0], "2コンボをする");
    EXPECT_EQ(g.normaTextE[6], "Eat 50 Sushi");
    EXPECT_EQ(g.normaTextE[29], "Eat Fatty-Tuna");
}

TEST_F(MissionsTest, FiveMatchChainAchievesTheChainMissionsOneAfterAnother) {
    host.layBoard(tunaBoard());
    std::vector<std::set<int>> perMatch;
    for (int match = 1; match <= 5; ++match) {
        markEaten(3);
        perMatch.push_back(achievedByNextFrame());
    }
    EXPECT_EQ(g.comboNum, 6);
    // The first match achieves nothing, and each later one, up to the fifth, adds just one
    // mission. comboNum holds the number of the coming match, hence the 6 after five.
    const std::vector<std::set<int>> expected{{}, {0}, {10}, {15}, {20}};
    EXPECT_EQ(perMatch, expected);
    EXPECT_EQ(g.attackNumber[21], 5);
    EXPECT_EQ(g.attackNumber[5], 1);
    EXPECT_EQ(g.attackNumber[25], 1);
    EXPECT_EQ(g.normaSelect, 20);
}

TEST_F(MissionsTest, AchievingStoresFlagAndStampAndStartsTheBanner) {
    host.layBoard(tunaBoard());
    g.eng = false;
    g.comboNum = 2;
    markEaten(3);
    host.step();
    ASSERT_EQ(achieved(), (std::set<int>{0}));
    const auto& labels = host.platform.textLabels.labels();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const platform::TextLabel& label) {
        return label.text() == "みっしょん1: 2コンボをする くりあ!!";
    }));
    EXPECT_EQ(g.normaSelect, 0);
    EXPECT_EQ(g.normaCount, 200);
    const auto& store = host.platform.preferences.values;
    EXPECT_EQ(store.at("normaClear0"), 1.0f);
    const DateStamp& stamp = g.normaClearDates[0];
    EXPECT_EQ(stamp.year, 2024);
    EXPECT_EQ(stamp.month, 5);
    EXPECT_EQ(stamp.day, 17);
    EXPECT_EQ(stamp.hour, 12);
    // The stamp is stored as six separate floats whose keys join the mission number and a suffix,
    // as in normaClearDates0Year.
    const std::pair<const char*, int> keys[] = {{"Year", stamp.year},     {"Month", stamp.month},
                                                {"Day", stamp.day},       {"Hour", stamp.hour},
                                                {"Minute", stamp.minute}, {"Second", stamp.second}};
    for (const auto& [suffix, value] : keys)
        EXPECT_EQ(store.at(std::string("normaClearDates0") + suffix), static_cast<float>(value)) << suffix;

    // The banner counts down while the game is in play.
    host.step(10);
    EXPECT_EQ(g.normaCount, 190);
}

TEST_F(MissionsTest, CrossOfFiveCountsOnceAsACrossAndFiveAsPiecesEaten) {
    struct Case {
        int eatenBefore;
        std::set<int> achieved;
    };
    // The cross adds 5 pieces: 25 + 5 = 30 achieves mission 1, and 45 + 5 = 50 achieves mission 6
    // too. Mission 1 comes up again in the last case only because the flags were cleared after the
    // one before.
    for (const Case& c : {Case{0, {}}, Case{25, {1}}, Case{45, {1, 6}}}) {
        host.layBoard({"......", "......", "......", "......", ".0....", ".0....", "000..."});
        g.erasePanels = c.eatenBefore;
        g.judgeCake(1, 7);
        EXPECT_EQ(achievedByNextFrame(), c.achieved) << c.eatenBefore;
        EXPECT_EQ(g.attackNumber[11], 1);
        EXPECT_EQ(g.erasePanels, c.eatenBefore + 5);
        EXPECT_TRUE(logged("cross!"));
        g.normaClear.fill(0);
    }
}

TEST_F(MissionsTest, ThirdCrossAchievesTheCrossMission) {
    g.attackNumber[11] = 0;
    for (int time = 1; time <= 3; ++time) {
        const int before = g.attackNumber[11];
        host.layBoard({"......", "......", "......", "......", ".0....", ".0....", "000..."});
        // layBoard resets the counters, so the number of crosses is carried over by hand; without
        // that the count would not get past 1 and the third cross would achieve nothing.
        g.attackNumber[11] = before;
        g.judgeCake(1, 7);
        host.step();
        EXPECT_EQ(g.normaClear[11] != 0, time == 3) << time;
    }
}

TEST_F(MissionsTest, WholeRowCountsOnlyWhenAllSixAreEatenInOneFrame) {
    host.layBoard({"......", "......", "......", "......", "......", "......", "000111"});
    g.judgeCake(0, 7);
    g.judgeCake(3, 7);
    const std::set<int> sameFrame = achievedByNextFrame();
    EXPECT_EQ(g.attackNumber[16], 1);
    EXPECT_TRUE(logged("line!"));
    EXPECT_EQ(sameFrame, (std::set<int>{4})) << "a tuna and an egg eaten together";

    host.layBoard({"......", "......", "......", "......", "......", "......", "000111"});
    g.judgeCake(0, 7);
    // Running a frame between the two halves is the only difference from the case above. The row
    // is then not whole within one frame, and the counter, begun anew by layBoard, stays 0.
    host.step();
    g.judgeCake(3, 7);
    host.step();
    EXPECT_EQ(g.attackNumber[16], 0) << "half the row was eaten a frame earlier";
}

TEST_F(MissionsTest, FirstAddAfterAchievesItsMissionAndLaterOnesCount) {
    host.layBoard({"......", "......", "......", "......", "......", "......", "000..."});
    g.judgeCake(0, 7);
    host.step();
    // A fourth tuna joins the run that is already being eaten.
    g.panel[3][7].SetCakeAndColor(Game::SHORT, Game::YELLOW);
    // The fourth piece alone would make no run; it joins the three being eaten. The flags are read
    // before another step, so the mission must be achieved within judgeCake. The first join gives
    // mission 2 and leaves attackNumber[12] at 0, the second raises it to 1.
    g.judgeCake(3, 7);
    EXPECT_EQ(achieved(), (std::set<int>{2}));
    EXPECT_EQ(g.attackNumber[12], 0);

    g.panel[4][7].SetCakeAndColor(Game::SHORT, Game::YELLOW);
    g.judgeCake(4, 7);
    EXPECT_EQ(g.attackNumber[12], 1);
}

TEST_F(MissionsTest, ScoreJumpPastTwoThresholdsAchievesOnlyTheFirst) {
    host.layBoard({"......", "......", "......", "......", "......", "555...", "5555.."});
    g.score = 1900;
    g.comboNum = 8;  // four ikura: 4 * 10 * 8 * 10 = 3200
    g.judgeCake(0, 7);
    EXPECT_EQ(g.score, 5100);
    EXPECT_EQ(achieved(), (std::set<int>{7}));
    // The second match adds 3 * 10 * 1 * 10 = 300. One scoring achieves one score mission at most,
    // so mission 17 comes with this one although 5100 had already passed its threshold.
    g.comboNum = 1;
    g.judgeCake(0, 6);
    EXPECT_EQ(achieved(), (std::set<int>{7, 17}));
}

TEST_F(MissionsTest, KindsEatenTogether) {
    struct Case {
        std::vector<std::string> rows;
        std::set<int> achieved;
    };
    const Case cases[] = {
        {{"......", "......", "......", "......", "......", "......", "000..."}, {}},
        {{"......", "......", "......", "......", "......", "......", "000111"}, {4}},
        {{"......", "......", "......", "......", "......", "......", "111222"}, {4, 8}},
        {{"......", "......", "......", "......", "......", "......", "555666"}, {4, 14, 24}},
        {{"......", "......", "......", "......", "......", "222...", "000111"}, {4, 8, 26}},
    };
    for (const Case& c : cases) {
        host.layBoard(c.rows);
        g.normaClear.fill(0);
        // Runs start at column 0 or 3, so these four starts eat every run of the cases, all before
        // the one frame that totals the kinds. Row 6 is empty in the first four cases, and the
        // state check passes over it.
        for (int y = 6; y <= 7; ++y) {
            for (int x : {0, 3}) {
                if (g.panel[x][y].cakeState == Game::ON) g.judgeCake(x, y);
            }
        }
        EXPECT_EQ(achievedByNextFrame(), c.achieved) << c.rows[6];
    }
}

TEST_F(MissionsTest, PiecesEatenAtOnce) {
    struct Case {
        int eaten;
        int fourOrMore;
        int sixOrMore;
        std::set<int> achieved;
    };
    // Four pieces count once in attackNumber[3], six count in attackNumber[18] as well, and the
    // missions come at 10 and 12. The numbers are per case, since layBoard starts the counters and
    // the chain over.
    for (const Case& c : {Case{3, 0, 0, {}}, Case{4, 1, 0, {}}, Case{6, 1, 1, {}}, Case{10, 1, 1, {22}},
                          Case{12, 1, 1, {22, 27}}}) {
        host.layBoard(tunaBoard());
        g.normaClear.fill(0);
        markEaten(c.eaten);
        EXPECT_EQ(achievedByNextFrame(), c.achieved) << c.eaten;
        EXPECT_EQ(g.attackNumber[3], c.fourOrMore) << c.eaten;
        EXPECT_EQ(g.attackNumber[18], c.sixOrMore) << c.eaten;
    }
}

TEST_F(MissionsTest, OpenedRowShowsRareKinds) {
    struct Case {
        int rareNum;
        bool ikuraAndUrchinOnBoard;
        std::set<int> achieved;
    };
    for (const Case& c : {Case{0, false, {}}, Case{1, false, {13}}, Case{0, true, {9}}}) {
        host.layBoard({"......", "......", "......", "......", "......", "......",
                       c.ikuraAndUrchinOnBoard ? "56...." : "5....."});
        g.normaClear.fill(0);
        g.rareNum = c.rareNum;
        g.checkClearRare();
        EXPECT_EQ(achieved(), c.achieved);
    }
}

TEST_F(MissionsTest, NoMissionOutsideEndlessGames) {
    for (int mode : {Game::PUZZLE, Game::LESSON}) {
        host.layBoard({"......", "......", "......", "......", "......", ".0....", "000111"});
        g.gameMode = mode;
        // Combo 7 and a whole row of two kinds would earn several missions in an endless game. The
        // direct call of NormaClear below shows that it refuses in these modes too.
        g.comboNum = 7;
        g.judgeCake(1, 7);
        g.judgeCake(3, 7);
        host.step();
        g.NormaClear(23);
        EXPECT_EQ(achieved(), std::set<int>{}) << mode;
        EXPECT_EQ(g.normaCount, 0);
        // rfind with position 0 tests for a prefix; it covers the flags and the dates, whose keys
        // both begin with normaClear.
        for (const auto& [key, value] : host.platform.preferences.values)
            EXPECT_EQ(key.rfind("normaClear", 0), std::string::npos) << key;
    }
}

}  // namespace

namespace {

TEST(MissionsInPlayTest, AchievedMissionShowsItsBannerThenAppearsDatedInTheList) {
    testing_support::HostedGame host;
    Game& g = host.game;
    host.layBoard({"......", "......", "......", "......", "......", "......", "000..."});
    // The second match of a chain: the frame's board pass achieves mission 0.
    g.comboNum = 2;
    g.judgeCake(0, 7);
    g.eng = true;
    // The banner slides in from x 200 to x 1 along the bottom, brightening from dark grey, and
    // is gone after its 200 frames.
    const std::string bannerText = "Mission 1: Do 2 Combo Clear!!";
    auto banner = [&]() -> const platform::TextLabel* {
        for (const auto& label : host.platform.textLabels.labels()) {
            if (label.text() == bannerText) return &label;
        }
        return nullptr;
    };
    std::vector<int> bannerX;
    // The loop ends at the first frame without the banner; 400 frames bound it should the banner
    // stay.
    for (int frame = 0; frame < 400; ++frame) {
        host.step();
        const platform::TextLabel* label = banner();
        if (label == nullptr) break;
        const platform::CanvasPoint at = platform::canvasPointOf(*label);
        EXPECT_EQ(at.y, 1850.0f);
        EXPECT_EQ(label->fontSize(), 42.0f);
        EXPECT_FLOAT_EQ(label->color().r, (255.0f - at.x) / 255.0f) << at.x;
        bannerX.push_back(static_cast<int>(at.x));
    }
    // Asserted first, since front() and back() need a banner that was seen. One step of x per
    // frame from 200 to 1 makes 200 frames.
    ASSERT_EQ(bannerX.size(), 200u);
    EXPECT_EQ(bannerX.front(), 200);
    EXPECT_EQ(bannerX.back(), 1);
    EXPECT_EQ(g.normaSelect, 0);
    const auto& store = host.platform.preferences.values;
    EXPECT_EQ(store.at("normaClear0"), 1.0f);
    for (const char* part : {"Year", "Month", "Day", "Hour", "Minute", "Second"})
        EXPECT_EQ(store.count(std::string("normaClearDates0") + part), 1u) << part;

    g.ReturnTitle();
    g.gameState = Game::NORMA;
    host.step();
    std::vector<std::string> names;
    for (const auto& d : g.Proxy().Context().Graphics().FrameDraws())
        names.emplace_back(d.image.Path());
    EXPECT_EQ(std::count(names.begin(), names.end(), "img10_2"), 1) << "mission 0 in row 0";
    EXPECT_EQ(std::count(names.begin(), names.end(), "img41e"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "img11_44"), 1) << "the year 2024";
}

}  // namespace
