// The first start and the next one, played by the real executable on one data directory: the
// story opens in silence, two taps end it on the title with the menu tune and the game remembers
// it, so the next start opens on the title.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::runPlatewise;

/// What one trace line says about the screen, the tunes started and the keys saved.
struct Frame {
    int gameState = -1;
    std::vector<std::string> tunesStarted;  // the track of every "play" on a music track
    std::string saves;                      // the "saves" array as written
};

std::string stringAt(const std::string& line, std::size_t& at) {
    const std::size_t open = line.find('"', at);
    const std::size_t close = line.find('"', open + 1);
    at = close + 1;
    return line.substr(open + 1, close - open - 1);
}

Frame readFrame(const std::string& line) {
    Frame frame;
    const std::string stateKey = "\"gameState\":";
    if (const std::size_t at = line.find(stateKey); at != std::string::npos)
        frame.gameState = std::stoi(line.substr(at + stateKey.size()));
    const std::string play = "[\"play\",";
    for (std::size_t at = line.find(play); at != std::string::npos; at = line.find(play, at)) {
        at += play.size();
        stringAt(line, at);  // the sound
        const std::string track = stringAt(line, at);
        if (track.rfind("BGM", 0) == 0) frame.tunesStarted.push_back(track);
    }
    const std::string savesKey = "\"saves\":";
    if (const std::size_t at = line.find(savesKey); at != std::string::npos) {
        const std::size_t end = line.find(",\"log\":", at);
        frame.saves = line.substr(at + savesKey.size(), end - at - savesKey.size());
    }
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
    const std::string data = (dir.path() / "data").string();
    const std::string replay = std::string(PLATEWISE_REPLAY_DIR) + "/story_two_taps.txt";
    const auto first = dir.path() / "first.jsonl";
    ASSERT_EQ(runPlatewise({"--headless", "--frames", "90", "--replay", replay, "--data-dir", data, "--trace",
                            first.string()}),
              0);

    // The replay taps at frames 30 and 60.
    const std::vector<Frame> story = readTrace(first);
    ASSERT_EQ(story.size(), 90u);
    for (std::size_t n = 0; n < 59; ++n) {
        EXPECT_EQ(story[n].gameState, 7) << "frame " << n + 1;
        EXPECT_TRUE(story[n].tunesStarted.empty()) << "no music during the story, frame " << n + 1;
        EXPECT_EQ(story[n].saves, "[]") << "frame " << n + 1;
    }
    EXPECT_EQ(story[59].gameState, 0);
    EXPECT_EQ(story[59].tunesStarted, (std::vector<std::string>{"BGM1"}));
    EXPECT_EQ(story[59].saves, "[[\"first\",1]]");
    EXPECT_EQ(story[89].gameState, 0);

    const auto next = dir.path() / "next.jsonl";
    ASSERT_EQ(runPlatewise({"--headless", "--frames", "2", "--lang", "ja", "--data-dir", data, "--trace",
                            next.string()}),
              0);
    const std::vector<Frame> title = readTrace(next);
    ASSERT_EQ(title.size(), 2u);
    EXPECT_EQ(title[0].gameState, 0) << "the next start opens on the title";
    EXPECT_EQ(title[0].tunesStarted, (std::vector<std::string>{"BGM1"}));
    EXPECT_EQ(title[0].saves, "[]");
}
