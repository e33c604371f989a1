#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/screen/renderer_choice.h"
#include "platform/devices/system_language.h"
#include "platform/time/time_stamp.h"

namespace app {

/// A picture of one headless frame, written after that frame has been drawn.
struct Shot {
    int frame = 0;
    std::string path;
};

/// Everything the command line can ask for.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    int frames = 0;
    std::string dataDirectory;
    std::string tracePath;
    /// Headless: each trace line after the first holds only what changed since the line before.
    bool traceChangesOnly = false;
    /// Headless only: the file that receives the run's mixed sound.
    std::string audioOutPath;
    std::optional<platform::CalendarFields> clock;
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool screenGiven = false;
    std::optional<platform::Language> language;
    /// Headless: the pointer lines and starting conditions to play.
    std::string replayPath;
    /// Desktop: where to write the session as a replay.
    std::string recordPath;
    /// (desktop) Today's board's address (http://HOST:PORT); empty: nothing about a board is shown.
    std::string boardAddress;
    /// (desktop) The name the board shows for this player, kept in the data directory.
    std::string boardName;
    std::vector<Shot> shots;
    /// Desktop: how the window draws; without it, as desktop.txt says, else chosen for the machine.
    std::optional<platform::RendererChoice> renderer;
    /// A stage link (`index.html#stage=DATA`, its fragment or DATA) to play first; read and
    /// checked as the option is parsed.
    std::string stageLink;
    bool checkAssets = false;
    std::string contactSheetPath;
    /// The puzzle solver's commands (no game runs): a built-in stage to solve (1 ... 50, 0 none),
    /// a board file to solve, or a date whose stage to print; the most swaps tried (0: the
    /// stage's or the file's own moves, else 5); JSON instead of text. `recordPath` with
    /// them: write the solution as a replay.
    int solveStage = 0;
    std::string solveBoardPath;
    std::string stageOfDay;
    int bound = 0;
    bool json = false;
    bool solving() const { return solveStage != 0 || !solveBoardPath.empty() || !stageOfDay.empty(); }
};

/// The outcome of parsing: the options, or a message naming the option and what is wrong.
struct ParseResult {
    Options options;
    std::string error;
    bool ok() const { return error.empty(); }
};

ParseResult parseOptions(const std::vector<std::string>& arguments);

/// "YYYY-MM-DDTHH:MM:SS" as calendar fields; false when the text is not a valid time.
bool parseClock(const std::string& text, platform::CalendarFields& fields);
/// The largest side of a device screen a run takes: what a screen of today has, and a picture a
/// run can hold (a side of 16384 took more than a gigabyte in the window).
inline constexpr int k_ScreenMaxSide = 8192;

/// "WxH" with both sides from 1 to `k_ScreenMaxSide`; false otherwise.
bool parseScreen(const std::string& text, int& width, int& height);

/// "FRAME:FILE" with a positive frame and a file name; false otherwise.
bool parseShot(const std::string& text, Shot& shot);

/// The text `--help` prints.
const char* usageText();

}  // namespace app
