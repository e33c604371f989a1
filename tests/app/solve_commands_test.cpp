// The solver's commands run by the real executable: answers and exit codes, JSON, bad boards named
// by line and column, and a recorded solution that the headless runner plays to the stage cleared.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/json.h"
#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

using testing_support::Json;
using testing_support::runPlatewiseCapturing;

namespace {

// Writes the text into the test's temporary directory and returns the path in the form the command
// line takes. The stream is a temporary, so it is flushed and closed at the end of its own
// statement, before the executable opens the file.
std::string writeFile(const testing_support::TempDir& dir, const std::string& name, const std::string& text) {
    const auto path = dir.path() / name;
    std::ofstream(path) << text;
    return path.string();
}

/// Plays a recorded replay headless for the frames its first comment names; the last frame's game.
Json playRecorded(const testing_support::TempDir& dir, const std::string& replay) {
    std::ifstream in(replay);
    std::string line;
    int frames = 0;
    // The scan ends at the first line that gives a frame count other than zero. "--frames " is
    // nine characters long, so the number starts at at + 9, and stoi stops at the first character
    // after the digits.
    while (std::getline(in, line) && frames == 0) {
        const auto at = line.find("--frames ");
        if (at != std::string::npos) frames = std::stoi(line.substr(at + 9));
    }
    const auto trace = dir.path() / "trace.jsonl";
    EXPECT_EQ(testing_support::runPlatewise({"--headless", "--frames", std::to_string(frames), "--replay",
                                             replay, "--trace", trace.string()}),
              0);
    const std::vector<std::string> lines = testing_support::readLines(trace);
    // The last line of the trace is the last frame played. An empty trace gives an empty object,
    // because back() on an empty vector is undefined.
    return lines.empty() ? Json::parse("{}") : Json::parse(lines.back())["game"];
}

const char* k_TwoMoves = R"(# a board of two swaps
moves 0
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO OO OO
OO OO OO OO Pb OO
OO OO Rr OO Rn OO
OO OO Rb OO Sb OO
OO OO Pg Rg Rr OO
WL OO Sr Ry Sb Py
)";

}  // namespace

TEST(SolveCommands, ProveAStageAndPrintItAsJson) {
    const auto run = runPlatewiseCapturing({"--solve", "14", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json answer = Json::parse(run.out);
    EXPECT_EQ(answer["moves"].integer(), 2);
    // Asserted, not expected, because the next line indexes the first swap.
    ASSERT_EQ(answer["solution"].items().size(), 2u);
    EXPECT_EQ(answer["solution"].items()[0].items().size(), 4u);
    EXPECT_GT(answer["searched"].integer(), 0);
}

TEST(SolveCommands, ExitCodesSayWhetherTheBoardWasSolved) {
    testing_support::TempDir dir;
    const std::string board = writeFile(dir, "two.txt", k_TwoMoves);
    // Exit code 0 means solved, 1 means not cleared within the bound, and 2 means the arguments
    // were refused, as for a 30 February. The text is looked for anywhere in the output, so the
    // JSON row can stop before the object is closed.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string out;
    } cases[] = {
        {{"--solve-board", board}, 0, "2 swaps"},
        {{"--solve-board", board, "--bound", "1"}, 1, "not cleared within 1 swaps"},
        {{"--solve-board", board, "--bound", "1", "--json"}, 1, "{\"moves\": null, \"solution\": []"},
        {{"--solve", "51"}, 2, ""},
        {{"--stage-of-day", "2027-02-30"}, 2, ""},
        {{"--solve", "3", "--headless"}, 2, ""},
    };
    for (const auto& c : cases) {
        const auto run = runPlatewiseCapturing(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments[0] << " " << run.err;
        EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    }
}

TEST(SolveCommands, ABadBoardIsNamedByLineAndColumn) {
    testing_support::TempDir dir;
    std::string text = k_TwoMoves;
    text.replace(text.find("Ry Sb"), 2, "Rx");
    const auto run = runPlatewiseCapturing({"--solve-board", writeFile(dir, "bad.txt", text)});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("bad.txt: line 10, column 10: \"Rx\" is not a cell"), std::string::npos)
        << run.err;
    EXPECT_TRUE(run.out.empty());
}

TEST(SolveCommands, ARecordedSolutionPlaysToTheStageCleared) {
    testing_support::TempDir dir;
    const std::string board = writeFile(dir, "two.txt", k_TwoMoves);
    const std::string stageReplay = (dir.path() / "stage.txt").string();
    const std::string boardReplay = (dir.path() / "board.txt").string();
    const std::string dayReplay = (dir.path() / "day.txt").string();
    // Each recording must succeed before any is played, since playRecorded reads its frame count
    // from the file.
    ASSERT_EQ(runPlatewiseCapturing({"--solve", "23", "--record", stageReplay}).exitCode, 0);
    ASSERT_EQ(runPlatewiseCapturing({"--solve-board", board, "--record", boardReplay}).exitCode, 0);
    ASSERT_EQ(runPlatewiseCapturing({"--stage-of-day", "2027-01-08", "--record", dayReplay}).exitCode, 0);
    // A numbered stage plays under its own number, while a board from a file and the stage of a
    // day both play as level 1. Only the first element needs to spell std::pair, as the list takes
    // its type from it.
    for (const auto& [replay, stage] : {std::pair{stageReplay, 23}, {boardReplay, 1}, {dayReplay, 1}}) {
        const Json game = playRecorded(dir, replay);
        EXPECT_EQ(game["level"].integer(), stage) << replay;
        EXPECT_EQ(game["puzzleState"].integer(), 3) << replay;
    }
}

TEST(SolveCommands, TheStageOfADayIsItsTableAsJson) {
    const auto json = runPlatewiseCapturing({"--stage-of-day", "2027-01-05", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const Json day = Json::parse(json.out);
    EXPECT_EQ(day["date"].string(), "2027-01-05");
    EXPECT_EQ(day["moves"].integer(), 2);  // a Tuesday
    ASSERT_EQ(day["table"].items().size(), 54u);
    EXPECT_EQ(day["table"].items()[0].integer(), 2);
    // The text form is the same board, and --solve-board proves it again.
    testing_support::TempDir dir;
    const auto text = runPlatewiseCapturing({"--stage-of-day", "2027-01-05"});
    const auto proof =
        runPlatewiseCapturing({"--solve-board", writeFile(dir, "day.txt", text.out), "--json"});
    EXPECT_EQ(Json::parse(proof.out)["moves"].integer(), 2);
}
