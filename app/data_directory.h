#pragma once

#include <filesystem>
#include <string>

#include "platform/system_language.h"

namespace app {

/// The player's data directory: $XDG_DATA_HOME/platewise, or ~/.local/share/platewise.
std::filesystem::path defaultDataDirectory();

/// Makes the data directory when it is missing and checks that the store can be kept in it: empty
/// when it can, else why not ("cannot create ...: File name too long"). Nothing else is written.
std::string dataDirectoryProblem(const std::filesystem::path& directory);

/// This process's hold on a data directory, so that two copies of the game never write one store:
/// an exclusive lock on a file in it, which the system lets go of when the process ends, however it
/// ends. A directory that cannot be locked (one that cannot be created or written) is not held by
/// another copy; the store says what is wrong with it.
class DataDirectoryLock {
  public:
    static constexpr const char* k_FileName = "store.lock";

    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    /// Another process holds the directory: this one must not touch its store.
    bool heldElsewhere() const { return m_HeldElsewhere; }

  private:
    int m_Fd = -1;
    bool m_HeldElsewhere = false;
};

/// Whether another copy of the game holds the directory `lock` was taken on; says so on standard
/// error when it does.
bool heldByAnotherCopy(const DataDirectoryLock& lock, const std::filesystem::path& directory);

/// The language of the environment's locale (LC_ALL, LC_MESSAGES, LANG), for runs without a
/// language given.
platform::Language environmentLanguage();

}  // namespace app
