// "Show me": the solver's answer of a stage, written as the replay a watcher plays, reaches the
// cleared verdict when the real executable plays it, from the stage's own board.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "game/answer_replay.h"
#include "game/content/stage.h"
#include "game/daily_state.h"
#include "solver/board_solver.h"
#include "tests/support/json.h"
#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

using testing_support::Json;

// The solver runs in the test and the game in the real executable; the replay file carries the
// answer across. Only the trace's last line is judged, so the run must be long enough for every
// swap.
TEST(AnswerReplay, TheWatchedAnswerOfAStageEndsOnItsClearedBoard) {
    Stage stages;
    // A stage of each number of moves, with stones, chains and rainbow plates among them.
    for (const int stage : {1, 14, 12, 28, 36, 37}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        PuzzleTable table{};
        const auto& data = stages.GetStageData(stage);
        for (int i = 0; i < Stage::k_TableSize; ++i)
            table[i] = data[i];
        auto task = solver::puzzleSolver().prove(table, 5);
        // step returns false while the search is unfinished, so the empty body just grants it more
        // work; the result is read once it has returned true.
        while (!task->step(1'000'000)) {
        }
        const PuzzleProof& proof = task->result();
        ASSERT_TRUE(proof.solved());
        // GTEST_SKIP returns from the whole test, so the stages after this one are not tried
        // either.
        if (proof.solution.empty()) GTEST_SKIP() << "the solver does not give solutions yet";

        AnswerReplay answer;
        answer.clock = "2027-01-04T12:00:00";
        answer.stage = stage;
        answer.swaps = proof.solution;
        testing_support::TempDir dir;
        const auto replay = dir.path() / "answer.txt";
        // The unnamed stream is destroyed at the end of the statement, so the text is flushed and
        // closed before the executable opens the file.
        std::ofstream(replay) << answer.text();
        const auto trace = dir.path() / "answer.jsonl";
        // An answer of three swaps runs 300 + 2700 = 3000 frames.
        const int frames = 300 + 900 * static_cast<int>(proof.solution.size());
        ASSERT_EQ(testing_support::runPlatewise({"--headless", "--frames", std::to_string(frames), "--replay",
                                                 replay.string(), "--trace", trace.string()}),
                  0);
        const std::vector<std::string> lines = testing_support::readLines(trace);
        ASSERT_FALSE(lines.empty());
        const Json game = Json::parse(lines.back())["game"];
        EXPECT_EQ(game["gameMode"].integer(), 3);
        EXPECT_EQ(game["level"].integer(), stage);
        EXPECT_EQ(game["puzzleState"].integer(), 3) << answer.text();
    }
}

TEST(AnswerReplay, ADaysStagePlayedFromThePickerClearsAndIsKeptAsThatDays) {
    // A day of each rung of the weekly ladder.
    for (const int day : {4, 5, 6, 8, 10}) {
        const std::string date = "2027-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
        SCOPED_TRACE(date);
        auto task = solver::puzzleSolver().dayStage(2027, 1, day);
        int frames = 1;  // the picker's first frame starts the search and steps it once
        // The count goes up on each step that does not finish, so it ends as the number of steps
        // made: a search done in its third step gives 3. With another budget the count would no
        // longer match the picker's frames.
        while (!task->step(DailyState::k_MakingBudgetPerFrame))
            ++frames;
        const PuzzleProof& proof = task->result();
        ASSERT_TRUE(proof.solved());

        AnswerReplay answer;
        answer.clock = date + "T12:00:00";
        answer.stage = 0;
        answer.makingFrames = frames;
        answer.swaps = proof.solution;
        testing_support::TempDir dir;
        const auto replay = dir.path() / "day.txt";
        std::ofstream(replay) << answer.text();
        const auto trace = dir.path() / "day.jsonl";
        // The search takes frames of its own before play: 20 of them and two swaps make 400 + 20 +
        // 1800 = 2220.
        const int length = 400 + frames + 900 * static_cast<int>(proof.solution.size());
        ASSERT_EQ(testing_support::runPlatewise({"--headless", "--frames", std::to_string(length), "--replay",
                                                 replay.string(), "--trace", trace.string()}),
                  0);
        std::vector<Json> saves;
        const std::vector<std::string> lines = testing_support::readLines(trace);
        ASSERT_FALSE(lines.empty());
        for (const std::string& text : lines) {
            const Json line = Json::parse(text);
            // Saves are gathered from every frame, so a stray or repeated one at any moment makes
            // the list differ from the single save expected.
            for (const Json& save : line["saves"].items())
                saves.push_back(save);
        }
        EXPECT_EQ(Json::parse(lines.back())["game"]["puzzleState"].integer(), 3) << answer.text();
        std::string key = "dayClear" + date;
        // 2027-01-04 gives the key dayClear20270104, and a proof of 3 moves the save
        // ["dayClear20270104",3].
        key.erase(std::remove(key.begin(), key.end(), '-'), key.end());
        const std::string expected = "[\"" + key + "\"," + std::to_string(proof.moves) + "]";
        EXPECT_EQ(saves, std::vector<Json>{Json::parse(expected)}) << "the day's clear and nothing else";
    }
}
