// An Endless game played by the real executable from a replay: one swap achieves two missions,
// whose banner runs along the bottom while the game goes on; after the game the missions list
// shows them achieved and dated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

namespace {

/// The text of one key's array in a trace line, from its opening bracket to the one that closes it.
std::string section(const std::string& line, const std::string& key) {
    const std::size_t start = line.find("\"" + key + "\":[");
    if (start == std::string::npos) return "";
    const std::size_t at = line.find('[', start);
    int depth = 0;
    bool inString = false;
    for (std::size_t k = at; k < line.size(); ++k) {
        const char c = line[k];
        if (inString) {
            if (c == '\\') ++k;
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']' && --depth == 0) {
            return line.substr(at, k - at + 1);
        }
    }
    return "";
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class EndlessMission : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_Dir = new testing_support::TempDir;
        const auto trace = s_Dir->path() / "t.jsonl";
        const std::string replay = std::string(PLATEWISE_REPLAY_DIR) + "/endless_mission.txt";
        s_Exit = testing_support::runPlatewise(
            {"--headless", "--frames", "900", "--replay", replay, "--trace", trace.string()});
        s_Frames = new std::vector<std::string>(testing_support::readLines(trace));
    }
    static void TearDownTestSuite() {
        delete s_Frames;
        delete s_Dir;
    }
    /// The trace line of frame n.
    const std::string& frame(int n) const { return s_Frames->at(n - 1); }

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
    for (const char* n : {"8", "4"}) {
        const std::string key = std::string("\"normaClearDates") + n;
        const std::string saves = section(frame(k_Achieved), "saves");
        EXPECT_TRUE(has(saves, std::string("[\"normaClear") + n + "\",1]")) << saves;
        for (const char* part :
             {"Year\",2026]", "Month\",12]", "Day\",22]", "Hour\",20]", "Minute\",15]", "Second\",2]"})
            EXPECT_TRUE(has(saves, key + part)) << n << " " << part;
    }
    for (int n = 2; n <= 592; ++n) {
        if (n == k_Achieved) continue;
        EXPECT_FALSE(has(section(frame(n), "saves"), "norma")) << "frame " << n;
    }
}

TEST_F(EndlessMission, TheLastMissionsBannerSlidesAlongTheBottomForTwoHundredFrames) {
    ASSERT_EQ(s_Frames->size(), 900u);
    const std::string banner = "\"Mission 5: Eat differnt Sushi at once Clear!!\"";
    EXPECT_FALSE(has(section(frame(k_Achieved - 1), "texts"), "Mission"));
    for (int n = k_Achieved; n < k_Achieved + 200; ++n) {
        const int x = 200 - (n - k_Achieved);
        EXPECT_TRUE(has(section(frame(n), "texts"), banner + "," + std::to_string(x) + ",1850,42,"))
            << "frame " << n << ": " << section(frame(n), "texts");
    }
    EXPECT_FALSE(has(section(frame(k_Achieved + 200), "texts"), "Mission"));
}

TEST_F(EndlessMission, TheMissionsListThenShowsThemAchievedWithTheirDate) {
    ASSERT_EQ(s_Frames->size(), 900u);
    // Frame 780: the list has just opened on mission 1, which was not achieved.
    const std::string opened = section(frame(780), "draws");
    EXPECT_TRUE(has(opened, "[\"img10_2\",735,350]")) << "mission 5's cell, row 0";
    EXPECT_TRUE(has(opened, "[\"img10_3\",621,470]")) << "mission 9's cell, row 1";
    EXPECT_FALSE(has(opened, "img41"));

    struct Case {
        int frame;
        const char* text;
    };
    for (const Case& c : {Case{810, "Eat differnt Sushi at once"}, Case{840, "Eat Shrimp & Egg at once"}}) {
        const std::string draws = section(frame(c.frame), "draws");
        EXPECT_TRUE(has(section(frame(c.frame), "texts"), std::string("\"") + c.text + "\"")) << c.frame;
        EXPECT_TRUE(has(draws, "[\"img41e\",370,1365]")) << c.frame;
        // 2026 12 22 in large digits: the year's last digit, the month's and the day's.
        for (const char* digit :
             {"[\"img11_46\",505,1500]", "[\"img11_42\",605,1500]", "[\"img11_42\",705,1500]"})
            EXPECT_TRUE(has(draws, digit)) << c.frame << " " << digit;
    }
}

}  // namespace
