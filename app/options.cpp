/*
 * Turns the command line into a filled set of options or a single error message. parseOptions
 * walks the arguments from left to right, looks each one up in the rule table, fetches a value if
 * the rule takes one, and lets the rule's function check and store it through Parsing; the first
 * bad argument ends the walk. Which options go together is checked only after the walk, because an
 * option may be followed by the one it depends on. The small parsers at the top hold the formats
 * and ranges, and usageText repeats several of those limits by hand, so the two must be changed
 * together.
 */
#include "app/options.h"

#include <charconv>
#include <cstdio>
#include <set>

#include "game/stage_link.h"

namespace app {
namespace {

// Succeeds only when the number uses up the whole text: "12x", " 12", "+12" and a number too big
// for an int all fail. A failed parse may still have changed `value` ("12x" leaves 12 in it), so
// callers must go by the result.
bool parseInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// `month` must be 1 to 12, since it indexes the table directly; parseClock checks that range
// before it calls.
int daysInMonth(int year, int month) {
    static constexpr int k_Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : k_Days[month - 1];
}

}  // namespace

// Fills the fields as it goes, so after a false result they may hold part of a refused time. The
// --stage-of-day rule uses it too, with a midnight time added to its date.
bool parseClock(const std::string& text, platform::CalendarFields& f) {
    // Exactly YYYY-MM-DDTHH:MM:SS.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return false;
    }
    // The length and separators are settled by now, so these fixed positions all lie within the
    // text.
    const std::string_view s(text);
    if (!parseInt(s.substr(0, 4), f.year) || !parseInt(s.substr(5, 2), f.month) ||
        !parseInt(s.substr(8, 2), f.day) || !parseInt(s.substr(11, 2), f.hour) ||
        !parseInt(s.substr(14, 2), f.minute) || !parseInt(s.substr(17, 2), f.second)) {
        return false;
    }
    // The order matters: the month is tested before daysInMonth uses it as an index. 2023-02-29 is
    // refused here, as 29 is more than that month's 28 days.
    return f.year >= 1970 && f.year <= 9999 && f.month >= 1 && f.month <= 12 && f.day >= 1 &&
           f.day <= daysInMonth(f.year, f.month) && f.hour >= 0 && f.hour <= 23 && f.minute >= 0 &&
           f.minute <= 59 && f.second >= 0 && f.second <= 59;
}

// Splits at the first "x": "1080x1920" gives 1080 and 1920, while "10x20x30" fails because "20x30"
// is not a number. The sides may have been written even when the result is false.
bool parseScreen(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const std::string_view s(text);
    return parseInt(s.substr(0, x), width) && parseInt(s.substr(x + 1), height) && width > 0 && height > 0 &&
           width <= k_ScreenMaxSide && height <= k_ScreenMaxSide;
}

// Splits at the first colon, so the file name may hold further colons: "90:a:b.png" is frame 90
// and the file "a:b.png". An empty file name is refused, and frames count from 1.
bool parseShot(const std::string& text, Shot& shot) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon + 1 >= text.size()) return false;
    shot.path = text.substr(colon + 1);
    return parseInt(std::string_view(text).substr(0, colon), shot.frame) && shot.frame >= 1;
}

namespace {

/// The state of one parse: the options so far, and whether --frames was given.
struct Parsing {
    // Refers to the options inside parseOptions' result, so a rule writes straight into what is
    // returned.
    Options& options;
    // Read after the walk, to refuse --headless when no frame count came with it.
    bool framesGiven = false;
};

/// What an option does with its value (empty for a flag): an error message, or "" when it is good.
using ApplyOption = std::string (*)(const std::string& name, const std::string& value, Parsing& parsing);

// One row of the command line's table. `takesValue` decides whether parseOptions also consumes the
// argument after the name; `apply` is a plain function pointer, which is why the rules' lambdas
// capture nothing and reach the options through Parsing.
struct OptionRule {
    const char* name;
    bool takesValue;
    ApplyOption apply;
};

// The member to set is a template argument, so each flag gets a function of its own that fits the
// table's pointer type, with no code to write per flag.
template <bool Options::*Flag>
std::string setFlag(const std::string&, const std::string&, Parsing& parsing) {
    parsing.options.*Flag = true;
    return "";
}

// Like setFlag, for options that name a file. Only an empty name is refused here; whether the file
// can be opened shows when it is used.
template <std::string Options::*Field>
std::string setFileName(const std::string& name, const std::string& value, Parsing& parsing) {
    parsing.options.*Field = value;
    return value.empty() ? name + ": the file name is empty" : "";
}

/// Every option of the command line; only --shot may be given more than once.
constexpr OptionRule k_OptionRules[] = {
    {"--help", false, setFlag<&Options::help>},
    {"-h", false, setFlag<&Options::help>},
    {"--version", false, setFlag<&Options::version>},
    {"--headless", false, setFlag<&Options::headless>},
    {"--frames", true,
     [](const std::string&, const std::string& v, Parsing& p) {
         // parseInt writes directly into the options, which is harmless on a refusal because the
         // message returned ends the parse.
         if (!parseInt(v, p.options.frames) || p.options.frames < 1)
             return "--frames: '" + v + "' is not a positive whole number";
         p.framesGiven = true;
         return std::string();
     }},
    {"--data-dir", true,
     [](const std::string&, const std::string& v, Parsing& p) {
         p.options.dataDirectory = v;
         return std::string(v.empty() ? "--data-dir: the directory name is empty" : "");
     }},
    {"--trace", true, setFileName<&Options::tracePath>},
    // A trace a fraction of the size, for runs that race through many frames.
    {"--trace-changes", false, setFlag<&Options::traceChangesOnly>},
    {"--audio-out", true, setFileName<&Options::audioOutPath>},
    {"--clock", true,
     [](const std::string&, const std::string& v, Parsing& p) {
         platform::CalendarFields fields;
         // The time is read into a local first, so that options.clock is set only by a complete
         // and valid one.
         if (!parseClock(v, fields))
             return "--clock: '" + v + "' is not a time of the form YYYY-MM-DDTHH:MM:SS";
         p.options.clock = fields;
         return std::string();
     }},
    {"--screen", true,
     [](const std::string&, const std::string& v, Parsing& p) {
         if (!parseScreen(v, p.options.screenWidth, p.options.screenHeight))
             return "--screen: '" + v + "' is not a size of the form WIDTHxHEIGHT, each side from 1 to " +
                    std::to_string(k_ScreenMaxSide);
         p.options.screenGiven = true;
         return std::string();
     }},
    {"--lang", true,
     [](const std::string&, const std::string& v, Parsing& p) {
         if (v == "ja") {
             p.options.language = platform::Language::Japanese;
         } else if (v == "en") {
             p.options.language = platform::Language::English;
         } else {
             return "--lang: '" + v + "' is not one of ja, en";
         }
         return std::string();
     }},
    {"--replay", true, setFileName<&Options::replayPath>},
    {"--record", true, setFileName<&Options::recordPath>},
    // Today's board: only an http address of a host and port, as the board server speaks it (the
    // desktop's client is built without TLS; the page reaches a proxy's https address).
    {"--board", true,
     [](const std::string&, const std::string& v, Parsing& p) {
         p.options.boardAddress = v;
         // The scheme is 7 characters long, so a text of that length or less has no host behind
         // it.
         if (v.rfind("http://", 0) != 0 || v.size() <= 7)
             return "--board: '" + v + "' is not an http:// address";
         if (v.find('/', 7) != std::string::npos)
             return "--board: '" + v + "' has a path; give only the scheme, host and port";
         return std::string();
     }},
    {"--board-name", true,
     [](const std::string&, const std::string& v, Parsing& p) {
         p.options.boardName = v;
         return std::string(v.empty() ? "--board-name: the name is empty" : "");
     }},
    {"--shot", true,
     [](const std::string&, const std::string& v, Parsing& p) {
         Shot shot;
         if (!parseShot(v, shot))
             return "--shot: '" + v + "' is not of the form FRAME:FILE.png with FRAME 1 or more";
         // The one rule that adds to a list instead of setting a field; shots stay in the order
         // they were given.
         p.options.shots.push_back(shot);
         return std::string();
     }},
    // The window's renderer: the machine's GL, SDL's software renderer without any GL, or (auto)
    // software where the machine's GL is itself a software one.
    {"--renderer", true,
     [](const std::string&, const std::string& v, Parsing& p) {
         // An unknown word leaves the choice empty, which is the test for the message below. A
         // filled choice also tells parseOptions that the option was given, so that it can refuse
         // it beside --headless.
         p.options.renderer = platform::parseRendererChoice(v);
         return p.options.renderer ? std::string()
                                   : "--renderer: '" + v + "' is not one of auto, gl, software";
     }},
    // --stage LINK: play a stage link (the desktop, a watched replay and headless runs alike). A
    // link the reader refuses is bad input: its message, exit 2.
    {"--stage", true,
     [](const std::string&, const std::string& v, Parsing& p) {
         // The link is read here only to refuse a bad one while the arguments are being checked;
         // what is kept is its text, not the result of the reading.
         const stage_link::LinkRead read = stage_link::readStageLink(v);
         if (!read.ok()) return "--stage: " + stage_link::linkErrorMessage(read, true);
         p.options.stageLink = v;
         return std::string();
     }},
    {"--check-assets", false, setFlag<&Options::checkAssets>},
    // The puzzle solver's commands.
    {"--solve", true,
     [](const std::string&, const std::string& v, Parsing& p) -> std::string {
         // Starting at 1 leaves 0 free to mean that no stage was asked for, which is how
         // parseOptions tests it. --bound below relies on 0 in the same way.
         if (!parseInt(v, p.options.solveStage) || p.options.solveStage < 1 || p.options.solveStage > 50)
             return "--solve: '" + v + "' is not a stage, 1 ... 50";
         return "";
     }},
    {"--solve-board", true, setFileName<&Options::solveBoardPath>},
    {"--stage-of-day", true,
     [](const std::string&, const std::string& v, Parsing& p) -> std::string {
         platform::CalendarFields f;
         // Adding midnight makes the date a full time, so that parseClock checks its form and the
         // length of its month: 2024-02-30 is refused. The parsed fields are dropped and the text
         // itself is kept.
         if (!parseClock(v + "T00:00:00", f)) return "--stage-of-day: '" + v + "' is not a date YYYY-MM-DD";
         p.options.stageOfDay = v;
         return "";
     }},
    {"--bound", true,
     [](const std::string&, const std::string& v, Parsing& p) -> std::string {
         if (!parseInt(v, p.options.bound) || p.options.bound < 1 || p.options.bound > 8)
             return "--bound: '" + v + "' is not a number of swaps, 1 ... 8";
         return "";
     }},
    {"--json", false, setFlag<&Options::json>},
    {"--contact-sheet", true, setFileName<&Options::contactSheetPath>},
};

// Names must match in full: neither a shortened name nor "--frames=60" is found, and the null
// result becomes the unknown option message.
const OptionRule* findOption(const std::string& name) {
    for (const OptionRule& rule : k_OptionRules) {
        if (name == rule.name) return &rule;
    }
    return nullptr;
}

}  // namespace

// Returns at the first problem, with the message in `error`; the options may then be half filled
// and are not to be used. The checks after the loop run from the commands that work alone (help,
// solver, asset tools) to those that run the game, and each of the former returns before the rules
// for a game are reached.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    Parsing parsing{o};
    std::set<std::string> given;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A second value would silently win over the first; only --shot is meant to be repeated.
        // (An unknown option is refused at its first appearance, below.)
        if (arg != "--shot" && !given.insert(arg).second) {
            // Names are compared as written, so -h and --help count as two different options and
            // may stand together.
            result.error = arg + " is given more than once";
            return result;
        }
        const OptionRule* rule = findOption(arg);
        if (!rule) {
            result.error = "unknown option '" + arg + "' (see --help)";
            return result;
        }
        std::string value;
        if (rule->takesValue) {
            if (i + 1 >= args.size()) {
                result.error = arg + " needs a value";
                return result;
            }
            // Moves the index past the value, so the value is neither looked up as an option nor
            // noted in `given`. It is taken as it stands, even if it begins with "--".
            value = args[++i];
        }
        result.error = rule->apply(arg, value, parsing);
        if (!result.ok()) return result;
    }
    const bool framesGiven = parsing.framesGiven;

    // Help and version skip the checks on combinations, but only once every argument has passed
    // its own rule: a malformed value beside --help is still an error.
    if (o.help || o.version) return result;
    // --json and --bound lead here even without a solver command, so that giving one of them alone
    // is reported instead of being ignored.
    if (o.solving() || o.json || o.bound != 0) {
        // The solver's commands run alone; --record writes the solution, not a session.
        const int commands = (o.solveStage != 0) + !o.solveBoardPath.empty() + !o.stageOfDay.empty();
        // Each comparison adds 0 or 1. --json alone gives 0, and --solve with --stage-of-day gives
        // 2; both are refused with the same message.
        if (commands != 1) {
            result.error = "--solve, --solve-board and --stage-of-day: give one of them";
            return result;
        }
        if (o.bound != 0 && !o.stageOfDay.empty()) {
            result.error = "--bound works only with --solve or --solve-board";
            return result;
        }
        // Goes through the raw arguments, because the parsed options do not record every name that
        // was given. Whatever does not begin with "--" is let through as the value of an option. A
        // new option that is to work with the solver must be added to this list.
        for (const std::string& arg : args) {
            const bool allowed = arg == "--solve" || arg == "--solve-board" || arg == "--stage-of-day" ||
                                 arg == "--bound" || arg == "--json" || arg == "--record" ||
                                 arg.rfind("--", 0) != 0;
            if (!allowed) {
                result.error = arg + " does not go with the solver's commands";
                return result;
            }
        }
        return result;
    }
    if (o.checkAssets || !o.contactSheetPath.empty()) {
        // The asset tools run alone, without the game.
        if (o.checkAssets && !o.contactSheetPath.empty()) {
            result.error = "--check-assets and --contact-sheet: give one of them";
        } else if (o.headless) {
            result.error = std::string(o.checkAssets ? "--check-assets" : "--contact-sheet") +
                           " runs on its own, without --headless";
        }
        return result;
    }
    // One chain, so a single message is given even when several rules are broken: the first that
    // applies wins. The last branch holds the rules for runs in a window.
    if (o.headless && !framesGiven) {
        result.error = "--headless needs --frames N";
    } else if (o.traceChangesOnly && (!o.headless || o.tracePath.empty())) {
        result.error = "--trace-changes works only with --headless and --trace";
    } else if (o.headless && o.renderer) {
        result.error = "--renderer works only without --headless (a headless run draws no window)";
    } else if ((o.headless || !o.replayPath.empty()) && (!o.boardAddress.empty() || !o.boardName.empty())) {
        result.error = "--board and --board-name work only in the desktop's own game";
    } else if (o.headless && !o.recordPath.empty()) {
        result.error = "--record works only without --headless (a headless run replays with --replay)";
    } else if (!o.headless) {
        // Watching a replay in the window takes the options that set up the replayed game.
        const bool watching = !o.replayPath.empty();
        // The options that a plain game in the window has no use for. A watched replay may still
        // take the first three, so with --replay only --audio-out and --shot are refused. The
        // message for --clock ends in "or --replay", the one for --shot does not. When several are
        // given, the order of this list decides which is named, not the order on the command line.
        for (const char* headlessOnly : {"--frames", "--clock", "--screen", "--audio-out", "--shot"}) {
            const std::string name = headlessOnly;
            const bool setsUpReplay = name != "--audio-out" && name != "--shot";
            if (watching && setsUpReplay) continue;
            for (const std::string& arg : args) {
                if (arg == name) {
                    result.error =
                        name + " works only with --headless" + (setsUpReplay ? " or --replay" : "");
                    return result;
                }
            }
        }
        if (watching && !o.recordPath.empty()) {
            result.error = "--record and --replay: a replay being watched is not recorded again";
        }
    }
    // Checked last, since --frames may stand after --shot on the command line. With --frames 60 a
    // shot of frame 60 is good and one of frame 61 is refused. The ok() test keeps a message found
    // earlier from being replaced.
    for (const Shot& shot : o.shots) {
        if (result.ok() && shot.frame > o.frames) {
            result.error = "--shot: frame " + std::to_string(shot.frame) +
                           " is after the last frame (--frames " + std::to_string(o.frames) + ")";
            break;
        }
    }
    return result;
}

// The text is a string literal, so it lives as long as the program and nobody frees it. Being a
// raw literal, it keeps its line breaks and quotes as typed, but it would end at the first closing
// parenthesis directly followed by a double quote, so the text must not contain that pair.
const char* usageText() {
    return R"(Platewise: a sushi puzzle game.

Usage:
  platewise [--data-dir DIR] [--lang ja|en] [--record FILE] [--trace FILE] [--renderer auto|gl|software]
            [--stage LINK] [--board URL [--board-name NAME]]
  platewise --replay FILE [--frames N] [--data-dir DIR] [--trace FILE] [--clock YYYY-MM-DDTHH:MM:SS]
            [--screen WxH] [--lang ja|en]
  platewise --headless --frames N [--data-dir DIR] [--trace FILE] [--clock YYYY-MM-DDTHH:MM:SS]
            [--screen WxH] [--lang ja|en] [--replay FILE] [--stage LINK] [--audio-out FILE.wav]
            [--shot FRAME:FILE.png]... [--trace-changes]
  platewise --check-assets
  platewise --contact-sheet FILE.png
  platewise --solve N | --solve-board FILE [--bound N] [--json] [--record FILE]
  platewise --stage-of-day YYYY-MM-DD [--json] [--record FILE]

Options:
  --help            Print this text and exit.
  --version         Print the version and exit.
  --data-dir DIR    Keep the records and settings in DIR instead of
                    $XDG_DATA_HOME/platewise (~/.local/share/platewise). A headless run or a
                    watched replay without it uses a fresh temporary store and leaves the player's
                    own store alone. The window's place and size, full screen and sound on or off
                    are kept in DIR/desktop.txt, apart from the game's store.
  --lang ja|en      The device language, used while the game has no language stored.
  --record FILE     (desktop) Write the session as a replay: the screen, clock, language and
                    store at the start, then every press, move and release, frame by frame.
  --trace FILE      Write one JSON line per frame: what the frame drew, played, saved and logged
                    (the desktop leaves the log out; it goes to standard error).
  --renderer auto|gl|software
                    (desktop) How the window draws: gl, with the machine's GL (vertically
                    synchronised); software, with SDL's own renderer and no GL at all; auto (the
                    default), software where the machine's GL is itself a software rasteriser
                    (no graphics card), else gl. A line "renderer auto|gl|software" in
                    DIR/desktop.txt chooses the same; this option wins over it. The window's title
                    says "software renderer" when the window draws without GL.
  --stage LINK      Open a stage link (an address with #stage=DATA, as the board maker sends a
                    stage, or DATA alone) on the first frame: the game proves its board again and
                    plays it with its own moves, or refuses it with a message. Here, with
                    --replay and with --headless. A link that does not read as a stage is bad
                    input: its message, exit 2.
  --board URL       (desktop) Today's board at URL (http://HOST:PORT, no path, e.g. http://127.0.0.1:8090,
                    as scripts/serve-board.sh starts it): a finished game of the day can be sent
                    to it, and its best entries shown and watched. Without it nothing about a
                    board is shown and the game never uses the network.
  --board-name NAME (desktop) The name the board shows (1-16 letters, digits, spaces, -_.), kept
                    in DIR/board-name.txt for the next start; without it the kept one, or the
                    login name.

Watching a replay (in the window, at the game's own speed, with sound):
  --replay FILE     Without --headless: play the replay in the window exactly as a headless run
                    plays it (its screen, shown letterboxed; its clock, language and store, with
                    the same rules and overrides as below). Clicks and touches are ignored;
                    Escape or closing the window ends it. FILE may also be a link to a replay
                    (an address with #watch=DATA, as the web version shares a game), here and
                    with --headless.
  --frames N        Stop after N frames (without it the game plays on after the replay's last
                    line until Escape).

Headless runs (no window, no sound device; frames run back to back):
  --headless        Run without a window.
  --frames N        Run N frames, then exit.
  --audio-out FILE  Write the run's mixed sound to FILE as a 16-bit stereo WAV file at 48 kHz,
                    800 samples per frame.
  --clock TIME      Start the clock at this local time (default: now). Frame n is TIME + n/60 s.
  --screen WxH      The device screen in pixels (default 1080x1920).
  --replay FILE     Play the pointer lines of a replay. Its screen, clock and lang lines are
                    defaults that the options above override; its store lines seed the fresh
                    temporary store (ignored, with a warning, when --data-dir is given).
  --trace-changes   With --trace: every line after the first holds "frame" and only what differs
                    from the line before: each other member whose text changed, and of "game" only
                    the fields that changed (no "game" when none did). Laid over the line before,
                    each line gives the full line back. A fraction of the size and time.
  --shot FRAME:FILE.png
                    Write the picture of frame FRAME (as the trace counts frames) to FILE.png, at
                    the --screen size. May be given more than once.

Asset tools (no game runs):
  --check-assets    Load every picture of the catalogue and report any that is missing or not of
                    its catalogue size, and every sound of the catalogue that is missing, not a
                    48 kHz WAV or empty; exit 1 then, 0 when all is well.
  --contact-sheet FILE.png
                    Draw every picture with its name and size on one sheet, for review.

The puzzle solver (no game runs):
  --solve N         Find the fewest swaps, up to the bound, that clear built-in stage N (1 ... 50),
                    proving that no fewer do; print them, one solution as cells
                    (column,row with column,row; columns 0 ... 5 from the left, rows 0 ... 7 from
                    the top, the first cell the one touched first) and the boards searched.
  --solve-board FILE
                    The same for a board in its text form: an optional line "moves N", then eight
                    rows of six cells, the top row first; a cell is a kind S R B P C M and a plate
                    y g r b n t a (Sy, Rg, ...), WL a stone or OO an empty cell; "#" starts a
                    comment. A bad cell or a wrong size is named by line and column.
  --bound N         The most swaps tried (1 ... 8; default: the stage's or the file's moves, else 5).
  --stage-of-day YYYY-MM-DD
                    Print the stage of that day, made from the date alone and proven to need
                    exactly its moves, in the text form --solve-board reads.
  --json            Print one JSON object instead: {"moves": N, "solution": [[c, r, c, r], ...],
                    "searched": K} (moves null when not within the bound); for --stage-of-day
                    {"date": "YYYY-MM-DD", "moves": N, "table": [the stage table's 54 integers]}.
  --record FILE     With the above: write the solution as a replay that the headless runner
                    plays from the title to the stage cleared (a board of a file or of a day is
                    carried in the replay's "board" line and played as stage 1).
  Exit codes: 0 solved, 1 not within the bound, 2 bad input.

Keys in the window:
  F11, Alt+Enter    Full screen on and off; the canvas keeps its shape, with borders as needed.
  M                 Sound off and on.
  Escape            Quit, or end the replay being watched.

Each option may be given once, --shot as often as needed. An output (--trace, --audio-out, --shot,
--record, --contact-sheet) may not be a file the game keeps in the data directory or the player's own
(store.txt, store.lock, store.damaged-*.txt, desktop.txt), through links or "..", nor the replay, nor
another output: such a path is refused before anything is written. A pipe is waited on for 10 s.
Exit codes: 0 success, 1 failure while running (a pipe no one opened, a save or an output that could
not be written), 2 bad arguments (an unusable --data-dir is one).
)";
}

}  // namespace app
