// A replay played by the real executable swaps two pieces on plates of one colour, and the trace
// shows the selection, the swap under way and the two pieces exchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/json.h"
#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

using testing_support::Json;

TEST(EndlessSwap, TwoPiecesOnPlatesOfOneColourSwapInTheTrace) {
    testing_support::TempDir dir;
    const std::string replay = std::string(PLATEWISE_REPLAY_DIR) + "/endless_swap.txt";
    const auto trace = dir.path() / "swap.jsonl";
    ASSERT_EQ(testing_support::runPlatewise("--headless --frames 150 --replay " + replay + " --trace " +
                                            trace.string()),
              0);
    const std::vector<std::string> frames = testing_support::readLines(trace);
    ASSERT_EQ(frames.size(), 150u);
    const auto frame = [&](int n) { return Json::parse(frames[static_cast<std::size_t>(n - 1)]); };
    // The kind and the plate colour of a board cell.
    const auto piece = [](const Json& game, int x, int y) {
        const Json& cell = game["panel"][x][y];
        return std::vector<int>{cell[0].integer(), cell[1].integer()};
    };

    // Cell (0, 0) holds a shrimp (kind 2) and cell (1, 0) an egg (kind 1), both on red (2).
    const Json before = frame(119);
    EXPECT_EQ(piece(before["game"], 0, 0), (std::vector<int>{2, 2}));
    EXPECT_EQ(piece(before["game"], 1, 0), (std::vector<int>{1, 2}));
    EXPECT_TRUE(before["game"]["selectedPanel1"].isNull());

    const Json selected = frame(120);
    EXPECT_EQ(selected["game"]["selectedPanel1"], Json::parse("[0,0]"));
    EXPECT_EQ(selected["sounds"], Json::parse(R"([["play","TsSoundSnd5","SE",false]])"));

    const Json swapping = frame(130);
    EXPECT_EQ(swapping["game"]["selectedPanel2"], Json::parse("[1,0]"));
    EXPECT_TRUE(swapping["game"]["swappingNow"].boolean());

    const Json swapped = frame(145);
    EXPECT_FALSE(swapped["game"]["swappingNow"].boolean());
    EXPECT_EQ(piece(swapped["game"], 0, 0), (std::vector<int>{1, 2}));
    EXPECT_EQ(piece(swapped["game"], 1, 0), (std::vector<int>{2, 2}));
}
