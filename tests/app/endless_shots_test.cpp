// The replay behind the screenshots, played by the real executable, still reaches each moment
// that the pictures are meant to show: should the rules or the board change, the replay no
// longer plays the same game and the pictures would quietly show something else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/json.h"
#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::containsItem;
using testing_support::Json;

struct Moment {
    int frame;
    const char* what;
    /// Fields of the game's state with their values, as JSON.
    std::vector<std::pair<const char*, const char*>> state;
    /// Pictures drawn, as `[name, x, y]`.
    std::vector<const char*> draws;
};

TEST(EndlessShots, TheReplayReachesEveryMomentItIsShotAt) {
    testing_support::TempDir dir;
    const std::string replay = std::string(PLATEWISE_SHOTS_DIR) + "/endless.txt";
    const auto trace = dir.path() / "shots.jsonl";
    ASSERT_EQ(testing_support::runPlatewise("--headless --frames 890 --lang ja --replay " + replay +
                                            " --trace " + trace.string()),
              0);
    const std::vector<std::string> frames = testing_support::readLines(trace);
    ASSERT_EQ(frames.size(), 890u);

    const Moment moments[] = {
        {233, "selected", {{"selectFlag", "true"}, {"selectedPanel1", "[2,3]"}}, {}},
        {236, "swap", {{"swappingNow", "true"}, {"changeCount", "7"}}, {}},
        {250, "eaten", {}, {R"(["img11_24",405,1092])", R"(["img11_20",465,1092])"}},
        {390, "chain", {}, {R"(["img6",388,852])", R"(["img11_72",450,897])", R"(["img11_26",405,942])"}},
        {640, "paused", {{"playState", "3"}}, {R"(["img17",360,600])", R"(["img43_1",228,1410])"}},
        {830, "over", {}, {R"(["img22",135,500])", R"(["img35",425,500])"}},
        {885,
         "records",
         {},
         {R"(["img21_0",120,770])", R"(["img21_14",190,900])", R"(["img21_14",470,900])"}},
    };
    for (const Moment& m : moments) {
        const Json line = Json::parse(frames[static_cast<std::size_t>(m.frame - 1)]);
        for (const auto& [field, value] : m.state)
            EXPECT_EQ(line["game"][field], Json::parse(value)) << m.what << " at frame " << m.frame;
        for (const char* draw : m.draws)
            EXPECT_TRUE(containsItem(line["draws"], draw))
                << m.what << " at frame " << m.frame << ": " << draw;
    }
    // The best level stands: no mark beside it.
    EXPECT_FALSE(containsItem(Json::parse(frames[884])["draws"], R"(["img21_14",750,900])"));
}

}  // namespace
