// An Endless game played by the real executable from a replay: one swap achieves two missions,
// whose banner runs along the bottom while the game goes on; after the game the missions list
// shows them achieved and dated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/json.h"
#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::containsItem;
using testing_support::Json;

/// Whether some text of the frame, `[slot, text, x, y, size, colour]`, starts with `start`.
bool showsTextStartingWith(const Json& frame, const std::string& start) {
    for (const Json& text : frame["texts"].items())
        if (text[1].string().rfind(start, 0) == 0) return true;
    return false;
}

class EndlessMission : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_Dir = new testing_support::TempDir;
        const auto trace = s_Dir->path() / "t.jsonl";
        const std::string replay = std::string(PLATEWISE_REPLAY_DIR) + "/endless_mission.txt";
        s_Exit = testing_support::runPlatewise("--headless --frames 900 --replay " + replay + " --trace " +
                                               trace.string());
        s_Frames = new std::vector<std::string>(testing_support::readLines(trace));
    }
    static void TearDownTestSuite() {
        delete s_Frames;
        delete s_Dir;
    }
    /// The trace line of frame n.
    Json frame(int n) const { return Json::parse(s_Frames->at(static_cast<std::size_t>(n - 1))); }

    static testing_support::TempDir* s_Dir;
    static std::vector<std::string>* s_Frames;
    static int s_Exit;
};

testing_support::TempDir* EndlessMission::s_Dir = nullptr;
std::vector<std::string>* EndlessMission::s_Frames = nullptr;
int EndlessMission::s_Exit = -1;

// The replay's swap is judged at frame 160; the eating starts in frame 161.
constexpr int k_Achieved = 161;

TEST_F(EndlessMission, TheRunPlaysItsNineHundredFrames) {
    EXPECT_EQ(s_Exit, 0);
    EXPECT_EQ(s_Frames->size(), 900u);
}

TEST_F(EndlessMission, BothMissionsAreStoredWithTheirStampsAtOnce) {
    ASSERT_EQ(s_Frames->size(), 900u);
    // The clock starts at 20:15:00; frame 161 is 2.67 s later.
    const Json saves = frame(k_Achieved)["saves"];
    for (const std::string n : {"8", "4"}) {
        EXPECT_TRUE(containsItem(saves, "[\"normaClear" + n + "\",1]")) << n << ": " << saves.text();
        for (const char* part :
             {"Year\",2026]", "Month\",12]", "Day\",22]", "Hour\",20]", "Minute\",15]", "Second\",2]"})
            EXPECT_TRUE(containsItem(saves, "[\"normaClearDates" + n + part)) << n << " " << part;
    }
    for (int n = 2; n <= 592; ++n) {
        if (n == k_Achieved) continue;
        const Json line = frame(n);
        for (const Json& save : line["saves"].items())
            EXPECT_NE(save[0].string().rfind("norma", 0), 0u) << "frame " << n << ": " << save.text();
    }
}

TEST_F(EndlessMission, TheLastMissionsBannerSlidesAlongTheBottomForTwoHundredFrames) {
    ASSERT_EQ(s_Frames->size(), 900u);
    const std::string banner = "Mission 5: Eat differnt Sushi at once Clear!!";
    EXPECT_FALSE(showsTextStartingWith(frame(k_Achieved - 1), "Mission"));
    for (int n = k_Achieved; n < k_Achieved + 200; ++n) {
        const Json texts = frame(n)["texts"];
        bool shown = false;
        for (const Json& text : texts.items()) {
            // [slot, text, x, y, size, colour]: the banner slides left along the bottom.
            shown = shown || (text[1].string() == banner && text[2].integer() == 200 - (n - k_Achieved) &&
                              text[3].integer() == 1850 && text[4].integer() == 42);
        }
        EXPECT_TRUE(shown) << "frame " << n << ": " << texts.text();
    }
    EXPECT_FALSE(showsTextStartingWith(frame(k_Achieved + 200), "Mission"));
}

TEST_F(EndlessMission, TheMissionsListThenShowsThemAchievedWithTheirDate) {
    ASSERT_EQ(s_Frames->size(), 900u);
    // Frame 780: the list has just opened on mission 1, which was not achieved.
    const Json opened = frame(780)["draws"];
    EXPECT_TRUE(containsItem(opened, R"(["img10_2",735,350])")) << "mission 5's cell, row 0";
    EXPECT_TRUE(containsItem(opened, R"(["img10_3",621,470])")) << "mission 9's cell, row 1";
    for (const Json& draw : opened.items())
        EXPECT_NE(draw[0].string().rfind("img41", 0), 0u) << draw.text();

    struct Case {
        int frame;
        const char* text;
    };
    for (const Case& c : {Case{810, "Eat differnt Sushi at once"}, Case{840, "Eat Shrimp & Egg at once"}}) {
        const Json line = frame(c.frame);
        bool named = false;
        for (const Json& text : line["texts"].items())
            named = named || text[1].string() == c.text;
        EXPECT_TRUE(named) << c.frame << ": " << line["texts"].text();
        EXPECT_TRUE(containsItem(line["draws"], R"(["img41e",370,1365])")) << c.frame;
        // 2026 12 22 in large digits: the year's last digit, the month's and the day's.
        for (const char* digit :
             {R"(["img11_46",505,1500])", R"(["img11_42",605,1500])", R"(["img11_42",705,1500])"})
            EXPECT_TRUE(containsItem(line["draws"], digit)) << c.frame << " " << digit;
    }
}

}  // namespace
