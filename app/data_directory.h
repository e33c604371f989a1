#pragma once

#include <filesystem>
#include <string>

#include "platform/devices/system_language.h"

namespace app {

/// The player's data directory: $XDG_DATA_HOME/platewise, or ~/.local/share/platewise.
std::filesystem::path defaultDataDirectory();

/// Makes the data directory when it is missing and checks that the store can be kept in it: empty
/// when it can, else why not ("cannot create ...: File name too long"). Nothing else is written.
std::string dataDirectoryProblem(const std::filesystem::path& directory);

/// This process's hold on a data directory, so that two copies of the game never write one store:
/// an exclusive lock on a file in it, which the system lets go of when the process ends, however it
/// ends. The lock file is never reached through a link; a lock that cannot be taken (a link, a
/// directory or a file that cannot be opened under its name) says why in `problem`.
class DataDirectoryLock {
  public:
    static constexpr const char* k_FileName = "store.lock";

    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    /// Another process holds the directory: this one must not touch its store.
    bool heldElsewhere() const { return m_HeldElsewhere; }
    /// Why the lock could not be taken, when no other copy holds it; empty when it is held.
    const std::string& problem() const { return m_Problem; }

  private:
    int m_Fd = -1;
    bool m_HeldElsewhere = false;
    std::string m_Problem;
};

/// Whether the run must stop before it touches the store: another copy of the game holds the
/// directory, or it cannot be locked at all. Says which on standard error.
bool dataDirectoryRefused(const DataDirectoryLock& lock, const std::filesystem::path& directory);

/// The language of the environment's locale (LC_ALL, LC_MESSAGES, LANG), for runs without a
/// language given.
platform::Language environmentLanguage();

}  // namespace app
