// A puzzle played by the real executable from a replay: stage 1 cleared and stored, the menu
// again, stage 2 failed and nothing more stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

namespace {

int fieldOf(const std::string& line, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const std::size_t at = line.find(key);
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + key.size()));
}

std::string savesOf(const std::string& line) {
    const std::size_t at = line.find("\"saves\":");
    const std::size_t end = line.find(",\"log\":", at);
    return line.substr(at + 8, end - at - 8);
}

}  // namespace

TEST(PuzzleReplay, AClearIsStoredOnceAndAFailureStoresNothing) {
    testing_support::TempDir dir;
    const auto trace = dir.path() / "puzzle.jsonl";
    ASSERT_EQ(testing_support::runPlatewise({"--headless", "--frames", "650", "--replay",
                                             std::string(PLATEWISE_REPLAY_DIR) + "/puzzle_stages.txt",
                                             "--trace", trace.string()}),
              0);
    const std::vector<std::string> frames = testing_support::readLines(trace);
    ASSERT_EQ(frames.size(), 650u);
    std::vector<std::string> saves;
    for (const std::string& line : frames) {
        if (savesOf(line) != "[]") saves.push_back(savesOf(line));
    }
    EXPECT_EQ(saves, std::vector<std::string>{"[[\"puzzleClear0\",1]]"});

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
        const std::string& line = frames[m.frame - 1];
        EXPECT_EQ(fieldOf(line, "gameState"), m.gameState) << "frame " << m.frame;
        EXPECT_EQ(fieldOf(line, "level"), m.level) << "frame " << m.frame;
        EXPECT_EQ(fieldOf(line, "puzzleState"), m.puzzleState) << "frame " << m.frame;
    }
}
