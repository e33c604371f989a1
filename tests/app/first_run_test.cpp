// The first start and the next one, played by the real executable on one data directory: the
// story opens in silence, two taps end it on the title with the menu tune and the game remembers
// it, so the next start opens on the title.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/json.h"
#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Json;
using testing_support::runPlatewise;

/// What one trace line says about the screen, the tunes started and the keys saved.
struct Frame {
    int gameState = -1;
    std::vector<std::string> tunesStarted;  // the track of every "play" on a music track
    std::vector<std::pair<std::string, double>> saves;
};

Frame readFrame(const std::string& line) {
    const Json json = Json::parse(line);
    Frame frame;
    frame.gameState = json["game"]["gameState"].integer();
    for (const Json& sound : json["sounds"].items()) {
        // ["play", sound, track, loop]
        if (sound[0].string() != "play") continue;
        const std::string& track = sound[2].string();
        if (track.rfind("BGM", 0) == 0) frame.tunesStarted.push_back(track);
    }
    for (const Json& save : json["saves"].items())
        frame.saves.emplace_back(save[0].string(), save[1].number());
    return frame;
}

std::vector<Frame> readTrace(const std::filesystem::path& path) {
    std::vector<Frame> frames;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        frames.push_back(readFrame(line));
    return frames;
}

}  // namespace

TEST(FirstRun, TheStoryOpensOnceAndEndsOnTheTitleWithTheMenuTune) {
    testing_support::TempDir dir;
    const std::string store = " --data-dir " + (dir.path() / "data").string();
    const std::string replay = std::string(PLATEWISE_REPLAY_DIR) + "/story_two_taps.txt";
    const auto first = dir.path() / "first.jsonl";
    ASSERT_EQ(
        runPlatewise("--headless --frames 90 --replay " + replay + store + " --trace " + first.string()), 0);

    // The replay taps at frames 30 and 60.
    const std::vector<Frame> story = readTrace(first);
    ASSERT_EQ(story.size(), 90u);
    for (std::size_t n = 0; n < 59; ++n) {
        EXPECT_EQ(story[n].gameState, 7) << "frame " << n + 1;
        EXPECT_TRUE(story[n].tunesStarted.empty()) << "no music during the story, frame " << n + 1;
        EXPECT_TRUE(story[n].saves.empty()) << "frame " << n + 1;
    }
    EXPECT_EQ(story[59].gameState, 0);
    EXPECT_EQ(story[59].tunesStarted, (std::vector<std::string>{"BGM1"}));
    EXPECT_EQ(story[59].saves, (std::vector<std::pair<std::string, double>>{{"first", 1}}));
    EXPECT_EQ(story[89].gameState, 0);

    const auto next = dir.path() / "next.jsonl";
    ASSERT_EQ(runPlatewise("--headless --frames 2 --lang ja" + store + " --trace " + next.string()), 0);
    const std::vector<Frame> title = readTrace(next);
    ASSERT_EQ(title.size(), 2u);
    EXPECT_EQ(title[0].gameState, 0) << "the next start opens on the title";
    EXPECT_EQ(title[0].tunesStarted, (std::vector<std::string>{"BGM1"}));
    EXPECT_TRUE(title[0].saves.empty());
}
