#pragma once

#include <filesystem>
#include <string>

#include "app/options.h"
#include "app/replay_file.h"
#include "platform/preferences.h"
#include "platform/system_language.h"
#include "platform/time_stamp.h"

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
