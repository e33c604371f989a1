/*
 * Checks replay text from reading to running: which lines the reader accepts or rejects, how
 * pointer lines turn into touches, and what the recorder and the headless runner do with a whole
 * replay. The reader tests build text in memory and look at either the error or the parsed Replay.
 * Its pointer list then drives a ReplayPointerInput, which has to be given a frame number before
 * that frame's touches are looked at. The recording test closes the loop by comparing a mouse
 * session with its own replay, frame by frame. The runner tests go through real files and compare
 * exit codes and standard error.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <fstream>
#include <sstream>

#include "app/headless_runner.h"
#include "app/options.h"
#include "app/replay_file.h"
#include "app/replay_recorder.h"
#include "platform/replay_pointer_input.h"
#include "tests/support/pointer_host.h"
#include "tests/support/temp_dir.h"

using app::readReplay;
using app::Replay;
using app::ReplayReadResult;
using Kind = platform::ReplayPointerAction::Kind;
using platform::TouchPhase;
using testing_support::PointerFrame;
using testing_support::PointerHost;

namespace {

// The name passed along is only a label for error messages, no file is opened. That is why the
// expected messages start with "r.txt:" and a line number counted from 1.
ReplayReadResult readText(const std::string& text) {
    std::istringstream in(text);
    return readReplay(in, "r.txt");
}

struct BadReplay {
    std::string text;
    // The whole message, file label and line number included, since the test compares for equality
    // and not for a part of the text.
    const char* message;
};

class BadReplayTest : public ::testing::TestWithParam<BadReplay> {};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const BadReplay& d, std::ostream* os) {
    *os << "'" << d.text << "'";
}

}  // namespace

TEST_P(BadReplayTest, NamesFileLineAndWhatIsWrong) {
    EXPECT_EQ(readText(GetParam().text).error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Replay, BadReplayTest,
    ::testing::Values(
        BadReplay{"screen 1080\n",
                  "r.txt:1: expected 'screen WIDTH HEIGHT' with two whole numbers from 1 to 8192"},
        BadReplay{"screen 0 1920\n",
                  "r.txt:1: expected 'screen WIDTH HEIGHT' with two whole numbers from 1 to 8192"},
        BadReplay{"screen 16384 16384\n",
                  "r.txt:1: expected 'screen WIDTH HEIGHT' with two whole numbers from 1 to 8192"},
        BadReplay{"lang en\n# " + std::string(5000, 'x') + "\n1 down 5 5\n",
                  "r.txt:2: the line is longer than 4096 bytes"},
        BadReplay{"screen 1080 1920\nscreen 1080 2340\n", "r.txt:2: a second screen line"},
        BadReplay{"clock 2026-02-30T10:00:00\n", "r.txt:1: expected 'clock YYYY-MM-DDTHH:MM:SS'"},
        BadReplay{"lang fr\n", "r.txt:1: expected 'lang ja' or 'lang en'"},
        BadReplay{"store HighScore\n", "r.txt:1: expected 'store KEY VALUE' with a number as the value"},
        BadReplay{"store HighScore lots\n", "r.txt:1: expected 'store KEY VALUE' with a number as the value"},
        BadReplay{"store a 1\nstore a 2\n", "r.txt:2: the store key 'a' is given a second time"},
        BadReplay{"board 2 Sy\n",
                  "r.txt:1: expected 'board MOVES CELL...' with moves from 1 to 99 and the board's 48 cells, "
                  "top row first"},
        BadReplay{
            "board 2" +
                [] {
                    // Builds 47 good cells and then "Qy" at n = 47. The count is therefore right,
                    // and the reader has to get as far as the last cell, which it reports counting
                    // from 1 as cell 48.
                    std::string cells;
                    for (int n = 0; n < 48; ++n)
                        cells += n == 47 ? " Qy" : " OO";
                    return cells;
                }() +
                "\n",
            "r.txt:1: cell 48 of the board, 'Qy', is not a cell (kind S R B P C M and plate y g r b n t a, "
            "or WL, OO, Oj, JK)"},
        BadReplay{"1 down 5 5\n2 up 5 5\nlang en\n",
                  "r.txt:3: the lang line must come before the pointer lines"},
        BadReplay{"# a comment\n\njump 1 2\n",
                  "r.txt:3: 'jump' is neither a header word (screen, clock, lang, store) nor a frame number "
                  "from 1"},
        BadReplay{
            "0 down 5 5\n",
            "r.txt:1: '0' is neither a header word (screen, clock, lang, store) nor a frame number from 1"},
        BadReplay{"3 down 5\n", "r.txt:1: expected 'FRAME down|move|up X Y [POINTER]'"},
        BadReplay{"3 press 5 5\n", "r.txt:1: 'press' is not one of down, move, up"},
        BadReplay{"3 down 5 north\n", "r.txt:1: the position '5 north' is not two numbers"},
        BadReplay{"3 down 5 nan\n", "r.txt:1: the position '5 nan' is not two numbers"},
        BadReplay{"3 down 5 5 -1\n", "r.txt:1: the pointer '-1' is not a whole number from 0"},
        // A bad word is quoted cut short, and with the bytes a terminal would act on escaped.
        BadReplay{"3 down 5 1234567890123456789012345678901234567890123456789\n",
                  "r.txt:1: the position '5 12345678901234567890123456789012345678' (the first 40 of 51 "
                  "bytes) is not two numbers"},
        BadReplay{"\x1b]0;owned\x07 down 5 5\n",
                  "r.txt:1: '\\x1b]0;owned\\x07' is neither a header word (screen, clock, lang, store) nor a "
                  "frame number from 1"},
        BadReplay{"3 pr\xe9ss\x7f 5 5\n", "r.txt:1: 'pr\\xe9ss\\x7f' is not one of down, move, up"},
        BadReplay{"5 down 5 5\n4 up 5 5\n", "r.txt:2: frame 4 comes after frame 5"},
        BadReplay{"3 down 5 5\n4 down 6 6\n", "r.txt:2: pointer 1 is already down"},
        BadReplay{"3 move 5 5 2\n", "r.txt:1: pointer 2 moves but is not down"},
        BadReplay{"3 up 5 5\n", "r.txt:1: pointer 1 comes up but is not down"},
        BadReplay{"3 down 5 5\n3 up 5 5\n", "r.txt:2: pointer 1 cannot come up in the frame it went down"},
        BadReplay{"3 down 5 5\n4 up 5 5\n4 down 5 5\n",
                  "r.txt:3: pointer 1 cannot go down in the frame it came up"}));

TEST(Replay, ReadsHeaderAndPointerLines) {
    const ReplayReadResult read = readText(
        "# recorded by hand\n"
        "screen 1080 2340\n"
        "clock 2026-12-22T21:09:00   # local time\n"
        "lang ja\n"
        "store HighScore1 1200\n"
        "store key with spaces -0.5\n"
        "10 down 540 1170\n"
        "12 move 541.25 1180\n"
        "12 down 10 10 2\n"
        "14 up 541.25 1180\n");
    // Stops here on a failed read, so the checks below never look into a replay that was not
    // filled.
    ASSERT_TRUE(read.ok()) << read.error;
    const Replay& r = read.replay;
    // These header parts are optional, so their presence is asserted before they are dereferenced.
    ASSERT_TRUE(r.screen && r.clock && r.language);
    EXPECT_EQ(r.screen->height, 2340);
    EXPECT_EQ(r.clock->minute, 9);
    EXPECT_EQ(*r.language, platform::Language::Japanese);
    ASSERT_EQ(r.store.size(), 2u);
    // The value is the last word of a store line and the key is all that stands between, so a key
    // may contain spaces: "store key with spaces -0.5" gives "key with spaces" and -0.5.
    EXPECT_EQ(r.store[1].first, "key with spaces");
    EXPECT_EQ(r.store[1].second, -0.5f);
    ASSERT_EQ(r.pointers.size(), 4u);
    EXPECT_EQ(r.pointers[1].kind, Kind::Move);
    // Exact comparison works because 541.25 has an exact binary form, as has -0.5 above.
    EXPECT_EQ(r.pointers[1].x, 541.25f);
    // A pointer line without a fourth value gets the default pointer, while "12 down 10 10 2"
    // names its own.
    EXPECT_EQ(r.pointers[0].pointer, Replay::k_DefaultPointer);
    EXPECT_EQ(r.pointers[2].pointer, 2);
}

// Only frames 3, 5 and 7 have lines; the frames between them must be filled in from the last known
// position.
TEST(Replay, APointerIsHeldAtItsLastPositionUntilItsUp) {
    const ReplayReadResult read = readText("3 down 10 20\n5 move 30 40\n7 up 50 60\n");
    ASSERT_TRUE(read.ok()) << read.error;
    platform::FramePointerInput touches({.touch = true});
    platform::ReplayPointerInput replay(read.replay.pointers, touches);

    // For a frame with no touch only the frame number and the flag count; the phase and x are
    // placeholders that are not compared.
    struct Expected {
        int frame;
        bool present;
        TouchPhase phase;
        float x;
    };
    // Frame 4 has no line, so the touch stays at x 10 as Stationary, and frame 6 likewise stays at
    // 30. The up line brings its own position: frame 7 reports Ended at 50, not at 30. The ended
    // touch is still listed in that frame and is gone in frame 8.
    for (const Expected& e :
         {Expected{2, false, {}, 0}, Expected{3, true, TouchPhase::Began, 10},
          Expected{4, true, TouchPhase::Stationary, 10}, Expected{5, true, TouchPhase::Moved, 30},
          Expected{6, true, TouchPhase::Stationary, 30}, Expected{7, true, TouchPhase::Ended, 50},
          Expected{8, false, {}, 0}}) {
        SCOPED_TRACE(e.frame);
        replay.setFrame(e.frame);
        // Has to be fatal, because the checks below index touch 0.
        ASSERT_EQ(touches.touchCount(), e.present ? 1u : 0u);
        if (!e.present) continue;
        EXPECT_EQ(touches.touch(0).phase, e.phase);
        EXPECT_EQ(touches.touch(0).x, e.x);
        EXPECT_EQ(touches.touch(0).fingerId, 1);
    }
}

namespace {

/// One frame of synthetic mouse input, as the desktop backend would hand it over.
struct MouseFrame {
    float x;
    float y;
    // Indexed by button: 0 primary, 1 secondary, 2 middle. In the session a button is set in
    // released in the first frame in which it is no longer set in down.
    std::array<bool, 3> down;
    std::array<bool, 3> released;
    // The starting window size; entries give their own size only once the window has grown.
    int screenWidth = 1080;
    int screenHeight = 1920;
};

// The entry at index i is frame i + 1. The session covers a press in the very first frame,
// hovering with no button held, two buttons overlapping with the first one released while the
// second stays down, and a drag after a resize. It ends with an idle frame, so a pointer left
// hanging after the last release would show.
std::vector<MouseFrame> mouseSession() {
    const std::array<bool, 3> none{};
    return {
        {100, 200, {true, false, false}, none},  // frame 1: a press while the game starts
        {100, 200, none, {true, false, false}},
        {300, 1500, none, none},
        {300, 1500, {true, false, false}, none},
        {350.5f, 1450.25f, {true, false, false}, none},
        {350.5f, 1450.25f, {true, true, false}, none},  // the secondary button joins
        {360, 1440, {false, true, false}, {true, false, false}},
        {370, 1430, {false, true, false}, none},
        {370, 1430, none, {false, true, false}},
        {20, 20, none, none},
        {540, 960, {false, false, true}, none},  // the middle button
        {540, 960, none, {false, false, true}},
        // The window grows: the same canvas point now lies elsewhere on the screen.
        {800, 1280, {true, false, false}, none, 1600, 2560},
        {820, 1300, {true, false, false}, none, 1600, 2560},
        {820, 1300, none, {true, false, false}, 1600, 2560},
        {0, 0, none, none, 1600, 2560},
    };
}

// Positions may differ by 0.01, while frame numbers, event ids, phases and counts must match
// exactly. The fatal size checks leave only this helper, so the caller still goes on to the next
// frame.
void expectSameFrames(const PointerFrame& recorded, const PointerFrame& replayed) {
    EXPECT_EQ(replayed.frame, recorded.frame);
    EXPECT_EQ(replayed.frameCount0, recorded.frameCount0);
    EXPECT_NEAR(replayed.x0, recorded.x0, 0.01f);
    EXPECT_NEAR(replayed.y0, recorded.y0, 0.01f);
    // Equal sizes are needed before the loop, which indexes both lists with one counter.
    ASSERT_EQ(replayed.events.size(), recorded.events.size());
    for (std::size_t i = 0; i < recorded.events.size(); ++i) {
        EXPECT_EQ(replayed.events[i].Id, recorded.events[i].Id);
        EXPECT_EQ(replayed.events[i].Phase, recorded.events[i].Phase);
        EXPECT_NEAR(replayed.events[i].Point.x, recorded.events[i].Point.x, 0.01f);
        EXPECT_NEAR(replayed.events[i].Point.y, recorded.events[i].Point.y, 0.01f);
    }
    ASSERT_EQ(replayed.traces.size(), recorded.traces.size());
    for (std::size_t i = 0; i < recorded.traces.size(); ++i) {
        EXPECT_EQ(replayed.traces[i].FrameCount, recorded.traces[i].FrameCount);
    }
    EXPECT_EQ(replayed.taps.size(), recorded.taps.size());
}

}  // namespace

// A desktop session played with the mouse, recorded, read back and played as touches on the
// recording's screen: the game sees the same pointers in every frame.
TEST(Replay, ARecordedSessionReplaysFrameForFrame) {
    const std::vector<MouseFrame> session = mouseSession();
    // The text and the recorded frames live outside the block below because they are compared
    // after the desktop host and its recorder are gone.
    std::ostringstream file;
    std::vector<PointerFrame> recorded;
    {
        PointerHost desktop({.touch = false});
        app::ReplayRecorder::Header header;
        header.screenWidth = 1080;
        header.screenHeight = 1920;
        header.clock = {2026, 12, 22, 21, 9, 30};
        header.language = platform::Language::English;
        // In a replay a '#' starts a comment, even after other words on a line, so "odd#key" could
        // not be read back. The recorder leaves it out and logs one line; the store read back
        // below has one entry.
        header.store = {{"HighScore1", 1200.5f}, {"odd#key", 1.0f}};
        app::ReplayRecorder recorder(file, header, desktop.platform.log);
        for (const MouseFrame& m : session) {
            desktop.platform.display.width = m.screenWidth;
            desktop.platform.display.height = m.screenHeight;
            // Window size and mouse state must be in place before runFrame, which consumes them.
            // The recorder comes after it, as it takes the frame number that runFrame returned.
            desktop.platform.pointerInput.mouseState() = {m.x, m.y, m.down, m.released};
            recorded.push_back(desktop.runFrame());
            recorder.recordFrame(recorded.back().frame, desktop.platform.pointerInput, desktop.graphics());
        }
        ASSERT_TRUE(recorder.ok());
        ASSERT_EQ(desktop.platform.log.lines.size(), 1u);  // the key a replay line cannot carry
    }

    const ReplayReadResult read = readText(file.str());
    ASSERT_TRUE(read.ok()) << read.error << "\n" << file.str();
    const Replay& r = read.replay;
    ASSERT_TRUE(r.screen && r.clock && r.language);
    EXPECT_EQ(r.screen->width, 1080);
    EXPECT_EQ(r.clock->second, 30);
    EXPECT_EQ(*r.language, platform::Language::English);
    ASSERT_EQ(r.store.size(), 1u);
    EXPECT_EQ(r.store[0], (std::pair<std::string, float>{"HighScore1", 1200.5f}));

    // The headless screen keeps the size in the header for the whole run, although the desktop
    // window grew to 1600 by 2560 in frame 13. Positions therefore have to be recorded in terms of
    // the header's screen: x 800 is the middle of the grown window but far right of 540, the
    // middle of this one.
    PointerHost headless({.touch = true}, r.screen->width, r.screen->height);
    platform::ReplayPointerInput replay(r.pointers, headless.platform.pointerInput);
    for (std::size_t i = 0; i < session.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        // Touches are set before the frame runs, mirroring the order used while recording; index 0
        // is frame 1.
        replay.setFrame(static_cast<int>(i) + 1);
        expectSameFrames(recorded[i], headless.runFrame());
    }
    EXPECT_TRUE(headless.platform.log.lines.empty());
}

TEST(Replay, NumbersAreWrittenSoThatTheyReadBackExactly) {
    // Mixes values with an exact binary form with ones that have none, such as 0.1 and a third,
    // and adds a very small one and one close to the largest float. Too few digits would make the
    // exact comparison below fail.
    for (const float value : {100.0f, 350.5f, -0.5f, 1450.25f, 0.1f, 1e-12f, 3e38f, 1.0f / 3.0f}) {
        const std::string text = app::replayNumber(value);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
    }
    // Whole numbers carry no decimal point, and fractions no trailing zeros.
    EXPECT_EQ(app::replayNumber(100.0f), "100");
    EXPECT_EQ(app::replayNumber(1450.25f), "1450.25");
}

namespace {

/// Runs the headless runner in this process on a replay with the given text; returns the exit
/// code and what it wrote to standard error.
int runReplay(const testing_support::TempDir& dir, const std::string& text, std::string& errors,
              const std::string& dataDirectory = "") {
    const auto path = dir.path() / "replay.txt";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the runner opens it.
    std::ofstream(path) << text;
    const auto parsed = app::parseOptions({"--headless", "--frames", "30", "--replay", path.string()});
    // Not fatal, because googletest's ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    app::Options options = parsed.options;
    // Set on a copy of the parsed options and not through the command line.
    options.dataDirectory = dataDirectory;
    ::testing::internal::CaptureStderr();
    const int code = app::runHeadless(options);
    // Ends the capture, which must happen before another one can start. Only what the run itself
    // wrote is returned.
    errors = ::testing::internal::GetCapturedStderr();
    return code;
}

}  // namespace

TEST(HeadlessReplay, AnUnreadableLineStopsTheRunWithCodeTwo) {
    testing_support::TempDir dir;
    std::string errors;
    // The third line lacks its Y. The two lines before it are good, yet the run still ends with
    // code 2.
    EXPECT_EQ(runReplay(dir, "screen 1080 2340\n4 down 10 10\n9 up 10\n", errors), 2);
    EXPECT_EQ(errors, "platewise: " + (dir.path() / "replay.txt").string() +
                          ":3: expected 'FRAME down|move|up X Y [POINTER]'\n");

    // A replay that cannot be opened gives the same code as one that cannot be read, but its
    // message has no line number.
    const auto missing = app::parseOptions({"--headless", "--frames", "3", "--replay", "/nonexistent/r.txt"});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(app::runHeadless(missing.options), 2);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "platewise: /nonexistent/r.txt: cannot be opened\n");
}

// Runs the same replay twice. With a data directory the store lines are skipped with a notice, and
// the run still succeeds; without one nothing is written to standard error.
TEST(HeadlessReplay, StoreLinesLeaveAGivenDataDirectoryAlone) {
    testing_support::TempDir dir;
    const auto data = dir.path() / "data";
    std::string errors;
    EXPECT_EQ(runReplay(dir, "store HighScore1 900\n2 down 5 5\n3 up 5 5\n", errors, data.string()), 0);
    EXPECT_NE(errors.find("the store lines are ignored"), std::string::npos) << errors;
    // The values must not reach the given directory, so no store file may appear there.
    EXPECT_FALSE(std::filesystem::exists(data / "store.txt"));

    EXPECT_EQ(runReplay(dir, "store HighScore1 900\n2 down 5 5\n3 up 5 5\n", errors), 0);
    EXPECT_EQ(errors, "");
}

TEST(HeadlessReplay, ReplayAndRecordBelongToTheirKindOfRun) {
    // Without --headless a replay is watched in the window.
    EXPECT_EQ(app::parseOptions({"--replay", "r.txt"}).options.replayPath, "r.txt");
    // Only the parser is exercised in this test, so no replay has to exist and no recording is
    // made.
    EXPECT_EQ(app::parseOptions({"--headless", "--frames", "3", "--record", "r.txt"}).error,
              "--record works only without --headless (a headless run replays with --replay)");
    EXPECT_EQ(app::parseOptions({"--record", ""}).error, "--record: the file name is empty");
    EXPECT_EQ(app::parseOptions({"--record", "r.txt"}).options.recordPath, "r.txt");
}
