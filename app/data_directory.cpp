/*
 * Finds the player's data directory, makes sure it can be written, and keeps a second copy of the
 * game out of it with a file lock. A DataDirectoryLock never throws for a lock it cannot get: it
 * records the outcome, and dataDirectoryRefused turns that into a message and a decision to stop.
 * The lock lasts as long as the object, so the object must outlive all use of the store. The
 * language of the environment's locale is worked out here too.
 */
#include "app/data_directory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/strings/shown_text.h"

namespace app {

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory) {
    // A failure here is not reported by itself: the open below then fails as well and gives the
    // reason.
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    // Never through a link, never waiting on a pipe or a device planted under the name.
    m_Fd = ::open((directory / k_FileName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                  0600);
    if (m_Fd < 0) {
        m_Problem = errno == ELOOP ? std::string("it is a symbolic link") : std::strerror(errno);
        return;
    }
    struct stat st {};
    if (::fstat(m_Fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        m_Problem = S_ISREG(st.st_mode) ? std::strerror(errno) : "it is not a regular file";
        return;
    }
    int locked = 0;
    do {
        // LOCK_NB makes a taken lock an immediate answer instead of a wait, and a signal that
        // interrupts the call only leads to another try.
        locked = ::flock(m_Fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return;
    if (errno == EWOULDBLOCK) {
        m_HeldElsewhere = true;
    } else {
        m_Problem = std::strerror(errno);
    }
}

DataDirectoryLock::~DataDirectoryLock() {
    // Closing the descriptor lets go of the lock; the file itself stays in the directory for the
    // next start.
    if (m_Fd >= 0) ::close(m_Fd);
}

std::filesystem::path defaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts. With XDG_DATA_HOME set to "data", the value is passed over and
    // HOME is used, or the current directory when HOME is unset or empty.
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "platewise";
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home && *home ? home : ".";
    return base / ".local" / "share" / "platewise";
}

std::string dataDirectoryProblem(const std::filesystem::path& directory) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec) return "cannot create '" + directory.string() + "': " + ec.message();
    if (!std::filesystem::is_directory(directory, ec))
        return "'" + directory.string() + "' is not a directory";
    // The store is replaced by renaming a new file into the directory, so it must take new files.
    if (::access(directory.c_str(), W_OK | X_OK) != 0)
        return "cannot write in '" + directory.string() + "': " + std::strerror(errno);
    return {};
}

platform::Language environmentLanguage() {
    // The first variable that is set and not empty decides alone: LC_ALL "de_DE" gives Other even
    // when LANG is "ja_JP.UTF-8". Only the start of the value is compared, so region and encoding
    // do not matter.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string locale = value;
        if (locale.rfind("ja", 0) == 0) return platform::Language::Japanese;
        if (locale.rfind("en", 0) == 0) return platform::Language::English;
        return platform::Language::Other;
    }
    return platform::Language::Other;
}

bool dataDirectoryRefused(const DataDirectoryLock& lock, const std::filesystem::path& directory) {
    if (lock.heldElsewhere()) {
        std::fprintf(stderr, "platewise: the data directory %s is in use by another copy of the game\n",
                     platform::shownText(directory.string()).c_str());
        return true;
    }
    if (!lock.problem().empty()) {
        // Without the lock a second copy could write the same store: better not to start.
        std::fprintf(stderr, "platewise: cannot lock the data directory %s: %s: %s\n",
                     platform::shownText(directory.string()).c_str(), DataDirectoryLock::k_FileName,
                     lock.problem().c_str());
        return true;
    }
    return false;
}

}  // namespace app
