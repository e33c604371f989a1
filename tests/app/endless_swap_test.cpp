// A replay played by the real executable swaps two pieces on plates of one colour, and the trace
// shows the selection, the swap under way and the two pieces exchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

namespace {

bool has(const std::string& line, const std::string& text) {
    return line.find(text) != std::string::npos;
}

}  // namespace

TEST(EndlessSwap, TwoPiecesOnPlatesOfOneColourSwapInTheTrace) {
    testing_support::TempDir dir;
    const std::string replay = std::string(PLATEWISE_REPLAY_DIR) + "/endless_swap.txt";
    const auto trace = dir.path() / "swap.jsonl";
    ASSERT_EQ(testing_support::runPlatewise(
                  {"--headless", "--frames", "150", "--replay", replay, "--trace", trace.string()}),
              0);
    const std::vector<std::string> frames = testing_support::readLines(trace);
    ASSERT_EQ(frames.size(), 150u);
    const auto frame = [&](int n) { return frames[static_cast<std::size_t>(n - 1)]; };

    // Cell (0, 0) holds an egg (kind 2) and cell (1, 0) a tuna roll (kind 1), both on red (2).
    EXPECT_TRUE(has(frame(119), "\"panel\":[[[2,2,"));
    EXPECT_TRUE(has(frame(119), "\"selectedPanel1\":null"));

    EXPECT_TRUE(has(frame(120), "\"selectedPanel1\":[0,0]"));
    EXPECT_TRUE(has(frame(120), "[\"play\",\"TsSoundSnd5\",\"SE\",false]"));

    EXPECT_TRUE(has(frame(130), "\"selectedPanel2\":[1,0]"));
    EXPECT_TRUE(has(frame(130), "\"swappingNow\":true"));

    EXPECT_TRUE(has(frame(145), "\"swappingNow\":false"));
    EXPECT_TRUE(has(frame(145), "\"panel\":[[[1,2,"));
}
