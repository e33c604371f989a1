/*
 * Feeds command lines to parseOptions and checks what comes back: the exact error text for the bad
 * ones, the parsed fields for the good ones. Command lines are written as one string and cut into
 * argument words by split, so the cases read as a player would type them. The bad ones form a
 * table that BadArgumentsTest runs one row at a time, and a new refusal needs only a new row. The
 * good ones are tests of their own that read result.options.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "app/options.h"

using app::parseOptions;

namespace {

// Cuts at spaces only, with no quoting, so one argument can't hold a space. '--clock 2026-01-01
// 10:00:00' gives three words, which is why that row's message names only '2026-01-01'.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : line) {
        if (c == ' ') {
            // Two spaces in a row, or one at the start, leave word empty here and add no empty
            // argument.
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word has no space after it to push it.
    if (!word.empty()) words.push_back(word);
    return words;
}

// Both pointers are to string literals, which outlive the copies that gtest keeps of each row.
struct BadArguments {
    const char* line;
    const char* message;
};

class BadArgumentsTest : public ::testing::TestWithParam<BadArguments> {};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const BadArguments& d, std::ostream* os) {
    *os << "'" << d.line << "'";
}

}  // namespace

TEST_P(BadArgumentsTest, NameTheOptionAndWhatIsWrong) {
    const auto result = parseOptions(split(GetParam().line));
    // The whole message is compared, so rewording one in the parser means changing its row here.
    EXPECT_EQ(result.error, GetParam().message);
}

// Rows on other options of a headless run carry '--frames 5', because --headless alone is already
// an error, as the first row shows. Several rows sit just beside a valid value: 2026-02-30 has the
// right form but is no day, 0x100 has a side below 1, and 16384 is above 8192.
INSTANTIATE_TEST_SUITE_P(
    Options, BadArgumentsTest,
    ::testing::Values(
        BadArguments{"--headless", "--headless needs --frames N"},
        BadArguments{"--headless --frames", "--frames needs a value"},
        BadArguments{"--headless --frames 0", "--frames: '0' is not a positive whole number"},
        BadArguments{"--headless --frames 12x", "--frames: '12x' is not a positive whole number"},
        BadArguments{"--headless --frames 5 --clock 2026-02-30T10:00:00",
                     "--clock: '2026-02-30T10:00:00' is not a time of the form YYYY-MM-DDTHH:MM:SS"},
        BadArguments{"--headless --frames 5 --clock 2026-01-01 10:00:00",
                     "--clock: '2026-01-01' is not a time of the form YYYY-MM-DDTHH:MM:SS"},
        BadArguments{"--headless --frames 5 --screen 1080",
                     "--screen: '1080' is not a size of the form WIDTHxHEIGHT, each side from 1 to 8192"},
        BadArguments{"--headless --frames 5 --screen 0x100",
                     "--screen: '0x100' is not a size of the form WIDTHxHEIGHT, each side from 1 to 8192"},
        BadArguments{
            "--headless --frames 5 --screen 16384x16384",
            "--screen: '16384x16384' is not a size of the form WIDTHxHEIGHT, each side from 1 to 8192"},
        BadArguments{"--headless --frames 5 --lang fr", "--lang: 'fr' is not one of ja, en"},
        BadArguments{"--frames 5", "--frames works only with --headless or --replay"},
        BadArguments{"--replay r.txt --audio-out a.wav", "--audio-out works only with --headless"},
        BadArguments{"--replay r.txt --shot 5:a.png", "--shot works only with --headless"},
        BadArguments{"--replay r.txt --record s.txt",
                     "--record and --replay: a replay being watched is not recorded again"},
        BadArguments{"--board ftp://127.0.0.1:8090",
                     "--board: 'ftp://127.0.0.1:8090' is not an http:// address"},
        BadArguments{"--board http://127.0.0.1:8090/v1",
                     "--board: 'http://127.0.0.1:8090/v1' has a path; give only the scheme, host and port"},
        BadArguments{"--headless --frames 5 --board http://127.0.0.1:8090",
                     "--board and --board-name work only in the desktop's own game"},
        BadArguments{"--replay r.txt --board-name Ann",
                     "--board and --board-name work only in the desktop's own game"},
        BadArguments{"--bogus", "unknown option '--bogus' (see --help)"},
        BadArguments{"--renderer vulkan", "--renderer: 'vulkan' is not one of auto, gl, software"},
        BadArguments{"--headless --frames 5 --renderer gl",
                     "--renderer works only without --headless (a headless run draws no window)"},
        BadArguments{"--headless --frames 5 --trace-changes",
                     "--trace-changes works only with --headless and --trace"},
        BadArguments{"--trace t.jsonl --trace-changes",
                     "--trace-changes works only with --headless and --trace"},
        BadArguments{"--headless --frames 10 --frames 20", "--frames is given more than once"},
        BadArguments{"--headless --frames 5 --trace a --lang en --trace b",
                     "--trace is given more than once"},
        BadArguments{"--headless --headless --frames 5", "--headless is given more than once"}));

TEST(Options, HeadlessRunWithEverySetting) {
    const auto result =
        parseOptions(split("--headless --frames 120 --data-dir d --trace t.jsonl --clock 2026-12-22T21:09:00 "
                           "--screen 1080x2340 --lang en"));
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& o = result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDirectory, "d");
    EXPECT_EQ(o.tracePath, "t.jsonl");
    // Stops the test here when no clock was read, since reading through an empty optional below is
    // undefined.
    ASSERT_TRUE(o.clock.has_value());
    EXPECT_EQ(o.clock->year, 2026);
    EXPECT_EQ(o.clock->second, 0);
    EXPECT_EQ(o.screenWidth, 1080);
    EXPECT_EQ(o.screenHeight, 2340);
    EXPECT_EQ(o.language, platform::Language::English);
}

// Neither flag needs --headless or --frames beside it, and an empty argument list is valid too.
TEST(Options, HelpAndVersionNeedNothingElse) {
    EXPECT_TRUE(parseOptions({"--help"}).options.help);
    EXPECT_TRUE(parseOptions({"--version"}).options.version);
    EXPECT_TRUE(parseOptions({}).ok());
}

// With --replay, --frames is taken without --headless, while the table above has '--frames 5'
// alone refused.
TEST(Options, AReplayWatchedInTheWindowTakesTheReplaysSetUp) {
    const auto result = parseOptions(
        split("--replay bug.txt --frames 300 --clock 2026-12-22T21:09:00 --screen 720x1280 --lang ja"));
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& o = result.options;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.replayPath, "bug.txt");
    EXPECT_EQ(o.frames, 300);
    EXPECT_TRUE(o.screenGiven);
    EXPECT_TRUE(o.clock.has_value());
    // Without --frames it plays until the player ends it.
    EXPECT_EQ(parseOptions(split("--replay bug.txt")).options.frames, 0);
}
