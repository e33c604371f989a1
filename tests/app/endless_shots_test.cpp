// The replay behind the screenshots, played by the real executable, still reaches each moment
// that the pictures are meant to show: should the rules or the board change, the replay no
// longer plays the same game and the pictures would quietly show something else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

namespace {

struct Moment {
    int frame;
    const char* what;
    std::vector<std::string> inTrace;
};

TEST(EndlessShots, TheReplayReachesEveryMomentItIsShotAt) {
    testing_support::TempDir dir;
    const std::string replay = std::string(PLATEWISE_SHOTS_DIR) + "/endless.txt";
    const auto trace = dir.path() / "shots.jsonl";
    ASSERT_EQ(testing_support::runPlatewise({"--headless", "--frames", "890", "--lang", "ja", "--replay",
                                             replay, "--trace", trace.string()}),
              0);
    const std::vector<std::string> frames = testing_support::readLines(trace);
    ASSERT_EQ(frames.size(), 890u);

    const Moment moments[] = {
        {233, "selected", {"\"selectFlag\":true", "\"selectedPanel1\":[2,3]"}},
        {236, "swap", {"\"swappingNow\":true", "\"changeCount\":7"}},
        {250, "eaten", {"[\"img11_24\",405,1092]", "[\"img11_20\",465,1092]"}},
        {390, "chain", {"[\"img6\",388,852]", "[\"img11_72\",450,897]", "[\"img11_26\",405,942]"}},
        {640, "paused", {"\"playState\":3", "[\"img17\",360,600]", "[\"img43_1\",228,1410]"}},
        {830, "over", {"[\"img22\",135,500]", "[\"img35\",425,500]"}},
        {885, "records", {"[\"img21_0\",120,770]", "[\"img21_14\",190,900]", "[\"img21_14\",470,900]"}},
    };
    for (const Moment& m : moments) {
        const std::string& line = frames[static_cast<std::size_t>(m.frame - 1)];
        for (const std::string& text : m.inTrace)
            EXPECT_NE(line.find(text), std::string::npos)
                << m.what << " at frame " << m.frame << ": " << text;
    }
    // The best level stands: no mark beside it.
    EXPECT_EQ(frames[884].find("[\"img21_14\",750,900]"), std::string::npos);
}

}  // namespace
