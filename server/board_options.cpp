/*
 * Turns the command line into a `BoardOptions`, or into one error text for the first argument that
 * cannot be taken. Options with a value go through a table of setters, each of which writes its
 * own field and answers whether the value will do; plain switches are handled in the loop. The two
 * number readers are strict about the whole text, so a value with a stray tail is refused and not
 * cut short. The choice of store is checked last, once every argument has been read.
 */
#include "server/board_options.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <map>

#include "server/day_text.h"

namespace server {

// The defaults quoted here repeat the initializers of `BoardOptions` and must change with them:
// 216000 frames, for instance, is the 60 * 60 * 60 of `maxFrames`. `--verify-worker` is left out
// on purpose of this text, being internal.
const char* const k_BoardUsage =
    R"(Usage: platewise-board (--data DIR | --db postgresql://...) [options]

A board of the day's games: every score sent is the replay of its game, played here by the game's
own rules to its end and scored by that play.

  --data DIR           Keep the boards in DIR/board.sqlite (SQLite, write-ahead log, every commit
                       on the disk before it is answered). DIR must exist.
  --db URL             Keep the boards in PostgreSQL at URL (postgresql://user@host/db), for
                       several servers behind one load balancer.
  --listen HOST:PORT   Where to answer (default 127.0.0.1:8090). Port 0 picks a free one; the
                       line "listening on HOST:PORT" on standard output says which.
  --origin URL         Let pages from URL (e.g. https://play.example.org) call the API from the
                       browser. May be given more than once; no other origin is let in.
  --days-kept N        Forget each day's boards N days after it (default 30).
  --workers N          Games verified at once, each in a process of its own (default 4).
  --queue N            Submissions that may wait for a verifier; past it, 503 with Retry-After
                       (default 64).
  --max-frames N       A game that has not ended after N frames is not taken (default 216000:
                       an hour of play).
  --verify-seconds N   A game whose verification takes longer is given up with 503 (default 10).
  --client-seconds N   A client that sends or reads nothing for N seconds loses its connection,
                       also between requests on one connection (default 5).
  --rate R             Submissions a second from one address, after a burst of --burst (default
                       1 and 10). 0 turns the limit off.
  --burst N
  --read-rate R        Reads a second from one address, after a burst of --read-burst (default
                       100 and 200). 0 turns the limit off.
  --read-burst N
  --forwarded-for      Take a client's address from the last X-Forwarded-For entry, as a reverse
                       proxy in front of the server sets it (only behind such a proxy).
  --scratch DIR        Where each verified game's short-lived store is made (default $TMPDIR);
                       a memory file system (/dev/shm) is fastest.
  --date YYYY-MM-DD    Take this as the server's own date instead of the clock's (UTC), for tests
                       and for taking an old day's games again.
  --help               Print this text and exit.
  --version            Print the version and exit.
)";

namespace {

// Leaves `out` as it was when the text is refused. "12x" stops at the x, so `*end` is not the
// terminator and it fails; the ceiling of 100,000,000 keeps the cast to int from overflowing.
bool readInt(const std::string& text, int lowest, int& out) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise refuse a good number.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || value < lowest || value > 100'000'000) return false;
    out = static_cast<int>(value);
    return true;
}

bool readRate(const std::string& text, double& out) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Written as !(value >= 0) because a NaN, which strtod reads from "nan", fails every
    // comparison and would slip past value < 0. Infinity is stopped by the upper bound.
    if (text.empty() || *end != '\0' || !(value >= 0) || value > 1e9) return false;
    out = value;
    return true;
}

}  // namespace

// Reading stops at the first error, with the options read so far left in the result, so callers
// must look at `ok()` before using them. An option given twice keeps its last value, except
// `--origin`, which adds up.
BoardOptionsRead parseBoardOptions(const std::vector<std::string>& arguments) {
    BoardOptionsRead result;
    BoardOptions& o = result.options;
    using Setter = std::function<bool(const std::string&)>;
    // The setter refers to the field inside `result`, which outlives the table, but copies
    // `lowest`, since that parameter is gone by the time the setter runs.
    const auto integer = [](int& field, int lowest) {
        return Setter([&field, lowest](const std::string& v) { return readInt(v, lowest, field); });
    };
    const auto rate = [](double& field) {
        return Setter([&field](const std::string& v) { return readRate(v, field); });
    };
    // Several setters store the value before judging it, so a refused value can remain in the
    // options; the error set by the loop is what keeps it from being used.
    const std::map<std::string, Setter> valued = {
        {"--data",
         [&](const std::string& v) {
             o.dataDirectory = v;
             return !v.empty();
         }},
        {"--db",
         [&](const std::string& v) {
             o.database = v;
             return v.rfind("postgresql://", 0) == 0 || v.rfind("postgres://", 0) == 0;
         }},
        {"--listen",
         [&](const std::string& v) {
             const std::size_t colon = v.rfind(':');
             if (colon == std::string::npos || colon == 0) return false;
             o.host = v.substr(0, colon);
             // `readInt` allows far more than a port can hold, hence the second bound. 0 is let
             // through because main then binds to any free port.
             return readInt(v.substr(colon + 1), 0, o.port) && o.port <= 65535;
         }},
        {"--origin",
         [&](const std::string& v) {
             o.origins.push_back(v);
             return v.rfind("http://", 0) == 0 || v.rfind("https://", 0) == 0;
         }},
        {"--days-kept", integer(o.daysKept, 1)},
        {"--workers", integer(o.workers, 1)},
        {"--queue", integer(o.queueLimit, 0)},
        {"--max-frames", integer(o.maxFrames, 1)},
        {"--verify-seconds", integer(o.verifySeconds, 1)},
        {"--client-seconds", integer(o.clientSeconds, 1)},
        {"--rate", rate(o.submitRate)},
        {"--burst", rate(o.submitBurst)},
        {"--read-rate", rate(o.readRate)},
        {"--read-burst", rate(o.readBurst)},
        {"--scratch",
         [&](const std::string& v) {
             o.scratch = v;
             return !v.empty();
         }},
        {"--date",
         [&](const std::string& v) {
             o.date = v;
             // Checked here because `serverDay` falls back to the clock, without a word, for a
             // date it cannot parse.
             return parseDay(v).has_value();
         }},
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--forwarded-for") {
            o.forwardedFor = true;
        } else if (arg == "--verify-worker") {
            // Main starts this same program with this switch for the processes of its verifier
            // pool.
            o.verifyWorker = true;
        } else if (const auto it = valued.find(arg); it != valued.end()) {
            // Whatever follows is taken as the value, even if it looks like an option: "--data
            // --help" names a directory "--help".
            if (i + 1 >= arguments.size()) {
                result.error = arg + " needs a value (see --help)";
                return result;
            }
            // The increment steps over the value, so the loop does not read it as an option; the
            // message below then finds it at `arguments[i]`, while `arg` still names the option.
            if (!it->second(arguments[++i])) {
                result.error = arg + ": '" + arguments[i] + "' is not a value it takes (see --help)";
                return result;
            }
        } else {
            result.error = "unknown option '" + arg + "' (see --help)";
            return result;
        }
    }
    // None of these runs opens a store. The worker's command line, as main builds it, names
    // neither `--data` nor `--db`, so the check below would refuse it.
    if (o.help || o.version || o.verifyWorker) return result;
    // Equal emptiness means that both were given or neither was.
    if (o.dataDirectory.empty() == o.database.empty())
        result.error = "give either --data DIR or --db URL (see --help)";
    return result;
}

}  // namespace server
