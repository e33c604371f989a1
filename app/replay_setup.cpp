/*
 * Prepares what a replay needs before its game starts: a throwaway store directory, the starting
 * conditions and the store's contents. Conditions are settled value by value, the command line
 * first, then the replay's header, then a fallback. Failures to make the directory are kept as
 * text, not thrown, so a caller checks for an empty path before using it.
 */
#include "app/replay_setup.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>

#include "app/data_directory.h"
#include "platform/system_clock.h"

namespace app {

TemporaryDirectory::TemporaryDirectory() {
    // TMPDIR is the user's to set: a missing directory or a file there is a failure to report,
    // not an exception.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        const char* tmpdir = std::getenv("TMPDIR");
        m_Error = (tmpdir ? std::string("TMPDIR=") + tmpdir + ": " : std::string()) + ec.message();
        return;
    }
    // mkdtemp overwrites the six X's in place, so `pattern` holds the real directory name
    // afterwards.
    std::string pattern = (base / "platewise-XXXXXX").string();
    if (mkdtemp(pattern.data())) {
        m_Path = pattern;
    } else {
        m_Error = base.string() + ": " + std::strerror(errno);
    }
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ec;
    // The empty path marks a directory that was never made; a failed removal is ignored through
    // `ec`.
    if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ec);
}

ReplayConditions replayConditions(const Options& options, const Replay& replay) {
    ReplayConditions conditions;
    const std::optional<platform::CalendarFields> clock = options.clock ? options.clock : replay.clock;
    conditions.start = clock ? platform::localStampOf(*clock) : platform::SystemClock().now();
    conditions.screenWidth = options.screenWidth;
    conditions.screenHeight = options.screenHeight;
    // The option sizes hold values even when none was given, so `screenGiven` decides: with a
    // header of 720 by 1280 and no screen option, the replay gets 720 by 1280.
    if (!options.screenGiven && replay.screen) {
        conditions.screenWidth = replay.screen->width;
        conditions.screenHeight = replay.screen->height;
    }
    conditions.language = options.language.value_or(replay.language.value_or(environmentLanguage()));
    return conditions;
}

void seedReplayStore(platform::Preferences& store, const Replay& replay, bool freshStore,
                     const std::string& replayPath) {
    // Returning here first keeps a replay without store lines from raising the warning below.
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
            replayPath.c_str());
    }
}

}  // namespace app
