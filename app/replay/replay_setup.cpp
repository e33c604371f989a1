/*
 * Prepares what a replayed run needs before its first frame: a store directory, an optional trace,
 * the starting conditions and the store's contents. The functions that can fail print their reason
 * to stderr and return an exit code, with 0 meaning that the run may go on. chooseReplayStore
 * comes before seedReplayStore, which has to be told whether the chosen store is fresh.
 */
#include "app/replay/replay_setup.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>

#include "app/data_directory.h"
#include "platform/files/named_files.h"
#include "platform/strings/shown_text.h"
#include "platform/time/system_clock.h"

namespace app {

TemporaryDirectory::TemporaryDirectory() {
    // TMPDIR is the user's to set: a missing directory or a file there is a failure to report,
    // not an exception. An empty TMPDIR is no TMPDIR, as the shell and the C library take it.
    const char* tmpdir = std::getenv("TMPDIR");
    const bool given = tmpdir && *tmpdir;
    const std::filesystem::path base = given ? std::filesystem::path(tmpdir) : std::filesystem::path("/tmp");
    // The message names the variable only when it was used, so that a user who never set TMPDIR
    // reads about /tmp instead.
    const std::string named = given ? "TMPDIR=" + platform::shownText(tmpdir) : base.string();
    std::error_code ec;
    if (!std::filesystem::is_directory(base, ec)) {
        m_Error = named + ": " + (ec ? ec.message() : std::string("not a directory"));
        return;
    }
    // mkdtemp replaces the six X's in place, so it needs a writable string, which afterwards holds
    // the name of the created directory.
    std::string pattern = (base / "platewise-XXXXXX").string();
    if (mkdtemp(pattern.data())) {
        m_Path = pattern;
    } else {
        m_Error = named + ": " + std::strerror(errno);
    }
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ec;
    // The error_code overload reports failure without throwing a filesystem error out of the
    // destructor. An empty path means that nothing was created.
    if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ec);
}

int chooseReplayStore(const Options& options, std::optional<TemporaryDirectory>& temporary,
                      std::filesystem::path& directory) {
    if (!options.dataDirectory.empty()) {
        const std::string problem = dataDirectoryProblem(options.dataDirectory);
        if (!problem.empty()) {
            std::fprintf(stderr, "platewise: --data-dir: %s\n", platform::shownText(problem).c_str());
            return 2;
        }
        directory = options.dataDirectory;
        return 0;
    }
    // Built inside the caller's optional, because the directory is deleted with the object: it has
    // to outlive every use of `directory`.
    temporary.emplace();
    if (temporary->path().empty()) {
        std::fprintf(stderr, "platewise: cannot create a temporary store directory: %s\n",
                     temporary->error().c_str());
        return 1;
    }
    directory = temporary->path();
    return 0;
}

int openTrace(const Options& options, std::unique_ptr<TraceWriter>& trace, std::size_t bufferBytes) {
    if (options.tracePath.empty()) return 0;
    std::string why;
    std::FILE* file = platform::openOutputStream(options.tracePath, why);
    // errno is read at once, before the allocation and the calls below can change it.
    const bool waitedInVain = !file && errno == ETIMEDOUT;
    trace = std::make_unique<TraceWriter>(file, bufferBytes);
    if (trace->ok()) return 0;
    std::fprintf(stderr, "platewise: --trace: cannot write '%s': %s\n",
                 platform::shownText(options.tracePath).c_str(), why.c_str());
    // The caller is left with a null trace, as in a run without --trace.
    trace.reset();
    return waitedInVain ? 1 : 2;
}

int closeTrace(TraceWriter& trace, const std::string& path) {
    if (trace.close()) return 0;
    std::fprintf(stderr, "platewise: --trace: writing '%s' failed: %s\n", platform::shownText(path).c_str(),
                 trace.error().c_str());
    return 1;
}

ReplayConditions replayConditions(const Options& options, const Replay& replay) {
    ReplayConditions conditions;
    // The command line's clock comes first, then the replay's, then the current time.
    const std::optional<platform::CalendarFields> clock = options.clock ? options.clock : replay.clock;
    conditions.start = clock ? platform::localStampOf(*clock) : platform::SystemClock().now();
    conditions.screenWidth = options.screenWidth;
    conditions.screenHeight = options.screenHeight;
    // Width and height are replaced as a pair, so a size is never half from the options and half
    // from the replay.
    if (!options.screenGiven && replay.screen) {
        conditions.screenWidth = replay.screen->width;
        conditions.screenHeight = replay.screen->height;
    }
    conditions.language = options.language.value_or(replay.language.value_or(environmentLanguage()));
    return conditions;
}

void seedReplayStore(platform::Preferences& store, const Replay& replay, bool freshStore,
                     const std::string& replayPath) {
    // Without store lines there is nothing to save and nothing to warn about.
    if (replay.store.empty()) return;
    if (freshStore) {
        for (const auto& [key, value] : replay.store)
            store.set(key, value);
        store.save();
    } else {
        std::fprintf(
            stderr,
            "platewise: warning: %s: the store lines are ignored; the store of --data-dir is used as "
            "it is\n",
            platform::shownText(replayPath).c_str());
    }
}

}  // namespace app
