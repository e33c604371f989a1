// A puzzle played by the real executable from a replay: stage 1 cleared and stored, the menu
// again, stage 2 failed and nothing more stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/json.h"
#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

using testing_support::Json;

TEST(PuzzleReplay, AClearIsStoredOnceAndAFailureStoresNothing) {
    testing_support::TempDir dir;
    const auto trace = dir.path() / "puzzle.jsonl";
    ASSERT_EQ(testing_support::runPlatewise("--headless --frames 650 --replay " +
                                            std::string(PLATEWISE_REPLAY_DIR) +
                                            "/puzzle_stages.txt --trace " + trace.string()),
              0);
    const std::vector<std::string> frames = testing_support::readLines(trace);
    ASSERT_EQ(frames.size(), 650u);
    std::vector<Json> saves;
    for (const std::string& text : frames) {
        const Json line = Json::parse(text);
        for (const Json& save : line["saves"].items())
            saves.push_back(save);
    }
    EXPECT_EQ(saves, std::vector<Json>{Json::parse(R"(["puzzleClear0",1])")});

    struct Moment {
        int frame, gameState, level, puzzleState;
    };
    const Moment moments[] = {
        {40, 31, 1, 0},   // the stage menu, stage 1 chosen
        {300, 1, 1, 3},   // stage 1 cleared
        {440, 31, 1, 0},  // back on the menu
        {470, 31, 2, 0},  // stage 2 chosen
        {640, 1, 2, 2},   // stage 2 failed
    };
    for (const Moment& m : moments) {
        const Json game = Json::parse(frames[static_cast<std::size_t>(m.frame - 1)])["game"];
        EXPECT_EQ(game["gameState"].integer(), m.gameState) << "frame " << m.frame;
        EXPECT_EQ(game["level"].integer(), m.level) << "frame " << m.frame;
        EXPECT_EQ(game["puzzleState"].integer(), m.puzzleState) << "frame " << m.frame;
    }
}
