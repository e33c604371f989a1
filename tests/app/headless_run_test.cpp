// Runs the real executable, as a player or a tool would.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/strings/utf8_decode.h"
#include "tests/support/json.h"
#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Json;
using testing_support::runPlatewise;

// A last line without its newline still counts, and a file that cannot be opened counts as 0
// lines.
int lineCount(const std::filesystem::path& path) {
    std::ifstream in(path);
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}

}  // namespace

TEST(HeadlessRun, WritesOneTraceLinePerFrame) {
    testing_support::TempDir dir;
    const auto trace = dir.path() / "t.jsonl";
    // ASSERT ends the test here when the run fails, since there would be no trace to read.
    ASSERT_EQ(runPlatewise({"--headless", "--frames", "120", "--trace", trace.string()}), 0);
    EXPECT_EQ(lineCount(trace), 120);

    std::ifstream in(trace);
    std::string first;
    std::getline(in, first);
    const Json line = Json::parse(first);
    // Members keep the order they have in the text, so this checks that "frame" is written first,
    // which a lookup by key could not tell. Frames count from 1.
    EXPECT_EQ(line.members().at(0).first, "frame") << first;
    EXPECT_EQ(line["frame"].integer(), 1);
}

// Both runs get the same fixed clock, so the hour at which the test runs cannot make the traces
// differ. The files are then compared byte for byte.
TEST(HeadlessRun, TheSameRunGivesTheSameTrace) {
    testing_support::TempDir dir;
    for (const char* name : {"a.jsonl", "b.jsonl"}) {
        ASSERT_EQ(runPlatewise({"--headless", "--frames", "60", "--clock", "2026-12-22T12:00:00", "--trace",
                                (dir.path() / name).string()}),
                  0);
    }
    std::ifstream a(dir.path() / "a.jsonl");
    std::ifstream b(dir.path() / "b.jsonl");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}),
              std::string(std::istreambuf_iterator<char>(b), {}));
}

// Arguments refused before the run exit with 2, apart from the 1 that a failure on the program's
// own side gives. A missing frame count, a negative one, an unknown option and a trace path that
// cannot be opened all belong here.
TEST(HeadlessRun, BadArgumentsExitWithTwo) {
    EXPECT_EQ(runPlatewise({"--headless"}), 2);
    EXPECT_EQ(runPlatewise({"--headless", "--frames", "-3"}), 2);
    EXPECT_EQ(runPlatewise({"--nonsense"}), 2);
    EXPECT_EQ(runPlatewise({"--headless", "--frames", "1", "--trace", "/nonexistent-dir/t.jsonl"}), 2);
    // A device without line ends is no replay: refused at once, not read until the memory runs out.
    const auto endless =
        testing_support::runPlatewiseCapturing({"--headless", "--frames", "1", "--replay", "/dev/zero"});
    EXPECT_EQ(endless.exitCode, 2);
    EXPECT_NE(endless.err.find("/dev/zero: is not a file, not a replay"), std::string::npos) << endless.err;
    EXPECT_EQ(runPlatewise({"--headless", "--frames", "1", "--screen", "8193x100"}), 2);
}

TEST(HeadlessRun, HelpAndVersionExitWithZero) {
    EXPECT_EQ(runPlatewise({"--help"}), 0);
    EXPECT_EQ(runPlatewise({"--version"}), 0);
}

TEST(HeadlessRun, AudioOutHoldsEightHundredFramesOfSoundPerFrame) {
    testing_support::TempDir dir;
    const auto wav = dir.path() / "run.wav";
    // 16-bit stereo takes 2 channels of 2 bytes, so 4 bytes a sample frame: 44 + 30 * 800 * 4 =
    // 96044 bytes for this run.
    ASSERT_EQ(runPlatewise({"--headless", "--frames", "30", "--audio-out", wav.string()}), 0);
    // A 44-byte header, then 16-bit stereo.
    EXPECT_EQ(std::filesystem::file_size(wav), 44u + 30u * 800u * 4u);
    EXPECT_EQ(runPlatewise({"--headless", "--frames", "1", "--audio-out", "/nonexistent-dir/run.wav"}), 2);
    // The path is the one just written to, so what is refused is --audio-out without --headless.
    EXPECT_EQ(runPlatewise({"--audio-out", wav.string()}), 2);
}

TEST(HeadlessRun, OnlyATallScreenAsksForABannerAndTheFirstFrameLogsThatNoneCanShow) {
    // Frame numbers count from 1; an empty list means that the message must not appear at all.
    struct Case {
        const char* screen;
        std::vector<int> framesSayingSo;
    };
    const Case cases[] = {{"1080x2340", {1}}, {"1080x1920", {}}};
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        const auto trace = dir.path() / "t.jsonl";
        ASSERT_EQ(
            runPlatewise({"--headless", "--frames", "3", "--screen", c.screen, "--trace", trace.string()}),
            0);
        // Every occurrence in the three frames is gathered, so a message that comes late or is
        // repeated fails the comparison as well as a missing one.
        std::vector<int> framesSayingSo;
        const std::vector<std::string> frames = testing_support::readLines(trace);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const Json line = Json::parse(frames[i]);
            for (const Json& message : line["log"].items()) {
                if (message.string().find("no advertising") != std::string::npos)
                    framesSayingSo.push_back(static_cast<int>(i) + 1);
            }
        }
        EXPECT_EQ(framesSayingSo, c.framesSayingSo) << c.screen;
    }
}

// Each case makes one directory unusable and expects the exit code, a part of the message and no
// trace file. The temporary directory, which no option named, gives 1; a --data-dir named by the
// user gives 2.
TEST(HeadlessRun, AnUnusableTemporaryOrDataDirectoryIsReportedBeforeTheRun) {
    testing_support::TempDir dir;
    const std::string file = (dir.path() / "a-file").string();
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before a run meets it.
    std::ofstream(file) << "not a directory";
    const std::string readOnly = (dir.path() / "read-only").string();
    std::filesystem::create_directory(readOnly);
    // Without the write permission the directory can be listed and entered, but nothing can be
    // created in it.
    std::filesystem::permissions(readOnly,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string trace = (dir.path() / "t.jsonl").string();
    const std::vector<std::string> headless = {"--headless", "--frames", "10", "--trace", trace};
    // The list is taken by value, so the shared headless arguments go in front of a copy and stay
    // as they are for the next case.
    const auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), headless.begin(), headless.end());
        return more;
    };
    // An empty environment adds no variable to the run. The message is looked for anywhere in the
    // errors, so it can leave out the reason the system gives.
    struct Case {
        std::string environment;
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    };
    // The cases cover a missing directory, a plain file in a directory's place, a device, a path
    // below a plain file and a name of 300 characters, more than the 255 bytes usual file systems
    // allow.
    std::vector<Case> cases = {
        {"TMPDIR=/nonexistent", headless, 1,
         "platewise: cannot create a temporary store directory: TMPDIR=/nonexistent: "},
        {"TMPDIR=" + file, headless, 1, "platewise: cannot create a temporary store directory: "},
        {"", with({"--data-dir", "/dev/null"}), 2, "platewise: --data-dir: cannot create '/dev/null': "},
        {"", with({"--data-dir", file + "/data"}), 2,
         "platewise: --data-dir: cannot create '" + file + "/data': "},
        {"", with({"--data-dir", (dir.path() / std::string(300, 'n')).string()}), 2, "File name too long"},
        // The desktop game finds out before it opens a window or its --trace file.
        {"",
         {"--data-dir", "/dev/null", "--trace", trace},
         2,
         "platewise: --data-dir: cannot create '/dev/null': "},
    };
    // Root may write anywhere, so only an ordinary user sees the directory as read-only.
    if (geteuid() != 0)
        cases.push_back({"", with({"--data-dir", readOnly}), 2, "cannot write in '" + readOnly + "'"});
    for (const Case& c : cases) {
        std::vector<std::string> environment;
        if (!c.environment.empty()) environment.push_back(c.environment);
        const testing_support::PlatewiseRun run =
            testing_support::runPlatewiseCapturing(c.arguments, environment);
        std::string what = c.environment;
        for (const std::string& a : c.arguments)
            what += " " + a;
        EXPECT_EQ(run.exitCode, c.exitCode) << what << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << what << "\n" << run.err;
        // All cases name the same trace path and nothing removes it between them, so a file left
        // by one case would fail the later ones too.
        EXPECT_FALSE(std::filesystem::exists(trace)) << what << ": nothing is written before the check";
    }
}

// A path in another encoding than UTF-8 reaches the log (here a damaged store's); the trace's
// lines stay UTF-8, so that every JSON reader takes them.
TEST(HeadlessRun, TraceLinesStayValidUtf8WhenALoggedPathIsNot) {
    // 0xE9 is an accented e in Latin-1, but in UTF-8 it begins a three-byte sequence, so at the
    // end of a name it is invalid.
    testing_support::TempDir dir;
    const auto data = dir.path() / "caf\xE9";
    std::filesystem::create_directories(data);
    std::ofstream(data / "store.txt") << "not a store\n";
    const auto trace = dir.path() / "t.jsonl";
    ASSERT_EQ(runPlatewise({"--headless", "--frames", "3", "--lang", "en", "--data-dir", data.string(),
                            "--trace", trace.string()}),
              0);
    const std::vector<std::string> lines = testing_support::readLines(trace);
    ASSERT_EQ(lines.size(), 3u);
    // The doubled backslash makes this look for the six characters of the JSON escape, not for the
    // replacement character itself.
    EXPECT_NE(lines[0].find("caf\\ufffd"), std::string::npos) << lines[0];
    for (const std::string& line : lines) {
        EXPECT_TRUE(platform::validUtf8(line) == line) << "a line is not valid UTF-8";
        EXPECT_NO_THROW(Json::parse(line));
    }
}

namespace {

/// `line`'s members, each as its text from key to value, by key, in order.
std::vector<std::pair<std::string, std::string>> memberTexts(const Json& object) {
    // The value's own text is used, not a number or string printed again, so that the lines can be
    // compared byte for byte. Keys go back between quotes unescaped, which holds for keys that
    // need no escaping.
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, value] : object.members())
        out.emplace_back(key, "\"" + key + "\":" + std::string(value.text()));
    return out;
}

// A key in `object` replaces its older text and other keys stay, so `last` holds each member as it
// was last written.
void layOver(std::map<std::string, std::string>& last, const Json& object) {
    for (const auto& [key, text] : memberTexts(object))
        last[key] = text;
}

}  // namespace

TEST(HeadlessRun, ATraceOfChangesLaidLineOverLineGivesTheFullTraceBack) {
    // An Endless game that eats, chains and ends: most of the state moves, and much stands still.
    testing_support::TempDir dir;
    const std::string replay = std::string(PLATEWISE_REPLAY_DIR) + "/endless_autoplay.txt";
    const auto full = dir.path() / "full.jsonl";
    const auto changes = dir.path() / "changes.jsonl";
    ASSERT_EQ(runPlatewise({"--headless", "--frames", "900", "--replay", replay, "--trace", full.string()}),
              0);
    // Replay and frame count must match the first run's, so that the two traces differ only in how
    // they are written.
    ASSERT_EQ(runPlatewise({"--headless", "--frames", "900", "--replay", replay, "--trace", changes.string(),
                            "--trace-changes"}),
              0);
    std::ifstream fullIn(full);
    std::ifstream changesIn(changes);
    // The members of "game" are kept in a map of their own because a change line can carry just
    // some of them.
    std::map<std::string, std::string> top;
    std::map<std::string, std::string> game;
    std::uintmax_t fullBytes = 0;
    std::uintmax_t changeBytes = 0;
    int frame = 0;
    for (std::string fullLine, changeLine; std::getline(fullIn, fullLine);) {
        ++frame;
        ASSERT_TRUE(std::getline(changesIn, changeLine)) << "frame " << frame;
        fullBytes += fullLine.size();
        changeBytes += changeLine.size();
        const Json change = Json::parse(changeLine);
        ASSERT_EQ(change.members().at(0).first, "frame");
        // A change line may leave "game" out. When it is there, the next call also puts its
        // partial text into `top`, but the rebuilding takes "game" from the other map.
        if (change.has("game")) layOver(game, change["game"]);
        layOver(top, change);
        std::string rebuilt = "{";
        const Json expected = Json::parse(fullLine);
        // The full line gives the order of the keys, as the maps are sorted by key. A member that
        // no change line has carried yet comes out as empty text and fails the comparison.
        for (const auto& [key, text] : memberTexts(expected)) {
            if (rebuilt.size() > 1) rebuilt += ',';
            if (key != "game") {
                rebuilt += top[key];
                continue;
            }
            std::string fields;
            for (const auto& [field, fieldText] : memberTexts(expected["game"]))
                fields += (fields.empty() ? "" : ",") + game[field];
            rebuilt += "\"game\":{" + fields + "}";
        }
        ASSERT_EQ(rebuilt + "}", fullLine) << "frame " << frame;
    }
    std::string extra;
    // The loop ends with the full trace, so the other file must have run out at the same frame.
    EXPECT_FALSE(std::getline(changesIn, extra).good()) << "a line more than the full trace";
    // Without this count, two empty traces would pass the loop unchecked.
    EXPECT_EQ(frame, 900);
    // The changes must take less than half the bytes of the full trace, line ends not counted.
    EXPECT_LT(changeBytes * 2, fullBytes);
}
