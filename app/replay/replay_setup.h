#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "app/replay/replay_file.h"
#include "app/trace/trace_writer.h"
#include "platform/store/preferences.h"
#include "platform/devices/system_language.h"
#include "platform/time/time_stamp.h"

namespace app {

/// A store directory that exists for one run only.
class TemporaryDirectory {
  public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    /// Empty when the directory could not be made (see `error`).
    const std::filesystem::path& path() const { return m_Path; }
    const std::string& error() const { return m_Error; }

  private:
    std::filesystem::path m_Path;
    std::string m_Error;
};

/// The store of a replayed run, the same in a headless run and in the window: the directory of
/// --data-dir, checked, or else a fresh temporary one kept in `temporary`. 0 with `directory` set,
/// or the exit code (2 for a bad --data-dir, 1 for no temporary directory) once it has said why.
int chooseReplayStore(const Options& options, std::optional<TemporaryDirectory>& temporary,
                      std::filesystem::path& directory);

/// Opens the run's --trace, when it has one, as `openOutputStream` does (a pipe is waited on for a
/// bounded time): 0, or the exit code once it has said why not (1 for a pipe no one read in time,
/// 2 for a file that cannot be written).
int openTrace(const Options& options, std::unique_ptr<TraceWriter>& trace, std::size_t bufferBytes = 0);

/// Closes a run's trace: 0, or 1 once it has said why the trace could not be written whole.
int closeTrace(TraceWriter& trace, const std::string& path);

/// How a replayed game starts, the same in a headless run and in the window: the replay's
/// header gives the defaults, the command line overrides them.
struct ReplayConditions {
    platform::TimeStamp start;
    int screenWidth = 1080;
    int screenHeight = 1920;
    platform::Language language = platform::Language::Other;
};
ReplayConditions replayConditions(const Options& options, const Replay& replay);

/// Puts the replay's store lines into a fresh store. A store of the player's own (`freshStore`
/// false) is used as it is: the lines are ignored, with a warning naming the replay.
void seedReplayStore(platform::Preferences& store, const Replay& replay, bool freshStore,
                     const std::string& replayPath);

}  // namespace app
