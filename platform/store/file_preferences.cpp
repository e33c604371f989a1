#include "platform/store/file_preferences.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace platform {
namespace {

std::string errnoText() {
    return std::strerror(errno);
}

bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string utcStampForFileName() {
    const std::time_t t = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

bool existsIn(int directoryFd, const std::string& name) {
    struct stat st {};
    return ::fstatat(directoryFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

// A run writes its temporary files as "store.txt.<pid>.tmp", or "store.txt.<pid>-<n>.tmp" when
// that name is taken, so that two runs never share one.
std::string temporaryName(int attempt) {
    std::string name = std::string(FilePreferences::k_FileName) + "." + std::to_string(::getpid());
    if (attempt > 0) name += "-" + std::to_string(attempt);
    return name + ".tmp";
}

/// The process that wrote a temporary file of that name, or 0 when the name is not one of ours.
pid_t writerOfTemporary(const std::string& name) {
    const std::string prefix = std::string(FilePreferences::k_FileName) + ".";
    const std::string suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    long pid = 0;
    std::size_t i = 0;
    for (; i < middle.size() && middle[i] >= '0' && middle[i] <= '9' && i < 9; ++i)
        pid = pid * 10 + (middle[i] - '0');
    if (i == 0) return 0;
    if (i < middle.size()) {
        if (middle[i] != '-' || i + 1 == middle.size()) return 0;
        for (std::size_t j = i + 1; j < middle.size(); ++j) {
            if (middle[j] < '0' || middle[j] > '9') return 0;
        }
    }
    return static_cast<pid_t>(pid);
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path directory, Log& log)
    : m_Directory(std::move(directory)), m_Path(m_Directory / k_FileName), m_Log(log) {
    std::error_code ec;
    std::filesystem::create_directories(m_Directory, ec);
    if (ec) m_Log.error("cannot create the data directory " + m_Directory.string() + ": " + ec.message());
    m_DirectoryFd = ::open(m_Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_DirectoryFd < 0) {
        const std::string why = errnoText();
        m_NotSaving = "the data directory " + m_Directory.string() + " cannot be used (" + why + ")";
        m_Log.error(m_NotSaving + "; nothing is saved in this run");
        return;
    }
    removeTemporariesOfEndedRuns();
    load();
}

FilePreferences::~FilePreferences() {
    if (m_DirectoryFd >= 0) ::close(m_DirectoryFd);
}

bool FilePreferences::has(const std::string& key) const {
    return m_Values.count(key) != 0;
}

float FilePreferences::get(const std::string& key) const {
    const auto it = m_Values.find(key);
    return it == m_Values.end() ? 0.0f : it->second;
}

void FilePreferences::set(const std::string& key, float value) {
    const std::string refusal = storeRefusal(m_Values, key, value);
    if (!refusal.empty()) {
        m_Log.warning(refusal + "; not stored");
        return;
    }
    m_Values[key] = value;
}

void FilePreferences::remove(const std::string& key) {
    m_Values.erase(key);
}

void FilePreferences::save() {
    if (!m_NotSaving.empty()) return;
    if (!writeAtomically(writeStoreText(m_Values))) ++m_FailedSaves;
}

void FilePreferences::stopSaving(const std::string& why) {
    m_NotSaving = why;
    m_Log.warning(why + "; it is left as it is, the game starts from the " + std::to_string(m_Values.size()) +
                  " values that could be read, and nothing is saved in this run");
}

void FilePreferences::load() {
    // Not blocking: a pipe or a device under the store's name must not hang the start. Never
    // through a link: what the game keeps is its own file, read and replaced as one.
    const int fd = ::openat(m_DirectoryFd, k_FileName, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        if (errno != ENOENT)
            stopSaving("the store " + m_Path.string() + " cannot be read (" +
                       (errno == ELOOP ? std::string("it is a link, not a file") : errnoText()) + ")");
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const std::string why = S_ISREG(st.st_mode) ? errnoText() : "it is not a file";
        ::close(fd);
        stopSaving("the store " + m_Path.string() + " cannot be read (" + why + ")");
        return;
    }
    // The bound is checked before anything is read, and again while reading, for a file that grows.
    std::string text;
    bool tooLarge = static_cast<std::uintmax_t>(st.st_size) > k_StoreTextMaxBytes;
    if (!tooLarge) {
        text.resize(static_cast<std::size_t>(st.st_size) + 1);
        std::size_t done = 0;
        for (;;) {
            if (done == text.size()) {
                if (text.size() > k_StoreTextMaxBytes) {
                    tooLarge = true;
                    break;
                }
                text.resize(std::min(text.size() * 2, k_StoreTextMaxBytes + 1));
            }
            const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                const std::string why = errnoText();
                ::close(fd);
                stopSaving("the store " + m_Path.string() + " cannot be read (" + why + ")");
                return;
            }
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        text.resize(done);
    }
    ::close(fd);
    if (tooLarge) {
        setAsideDamaged("it is larger than " + std::to_string(k_StoreTextMaxBytes / 1024 / 1024) + " MB");
        return;
    }

    StoreTextRead read = readStoreText(text);
    m_Values = std::move(read.values);
    if (!read.problem.empty()) setAsideDamaged(read.problem);
}

void FilePreferences::setAsideDamaged(const std::string& reason) {
    // A run stopped after keeping its copy and before replacing the store left the same bytes
    // under both names: that copy stands, and no second one is made.
    const std::string existing = existingCopyOfStore();
    if (!existing.empty()) {
        if (!writeAtomically(writeStoreText(m_Values))) {
            stopSaving("the store " + m_Path.string() + " is damaged (" + reason +
                       ") and no sound store can be written in its place");
            return;
        }
        m_DamagedCopy = m_Directory / existing;
        m_Log.warning("the store " + m_Path.string() + " is damaged (" + reason + "); it was kept aside as " +
                      m_DamagedCopy.string() + " already; starting from the " +
                      std::to_string(m_Values.size()) + " values that could be read");
        return;
    }
    const std::string stamp = utcStampForFileName();
    std::string aside = "store.damaged-" + stamp + ".txt";
    for (int n = 2; existsIn(m_DirectoryFd, aside) && n < 1000; ++n)
        aside = "store.damaged-" + stamp + "-" + std::to_string(n) + ".txt";
    // The kept copy is made before the sound store replaces the damaged one, and the damaged one
    // keeps its name until then: a run killed between the two, or a disk too full for the new
    // store, never leaves the directory without one of them.
    if (!keepCopy(aside)) {
        // Writing over a file we could not keep would lose it.
        stopSaving("the store " + m_Path.string() + " is damaged (" + reason +
                   ") and cannot be kept aside (" + errnoText() + ")");
        return;
    }
    if (!writeAtomically(writeStoreText(m_Values))) {
        ::unlinkat(m_DirectoryFd, aside.c_str(), 0);
        stopSaving("the store " + m_Path.string() + " is damaged (" + reason +
                   ") and no sound store can be written in its place");
        return;
    }
    m_DamagedCopy = m_Directory / aside;
    m_Log.warning("the store " + m_Path.string() + " is damaged (" + reason + "); kept aside as " +
                  m_DamagedCopy.string() + "; starting from the " + std::to_string(m_Values.size()) +
                  " values that could be read");
}

std::string FilePreferences::existingCopyOfStore() const {
    struct stat store {};
    if (::fstatat(m_DirectoryFd, k_FileName, &store, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(store.st_mode))
        return {};
    std::string storeText;
    std::string candidate;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(m_Directory, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("store.damaged-", 0) != 0 || name.size() < 4 ||
            name.compare(name.size() - 4, 4, ".txt") != 0)
            continue;
        struct stat st {};
        if (::fstatat(m_DirectoryFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        // A second name of the store's own file (how a copy is kept where links can be made).
        if (st.st_dev == store.st_dev && st.st_ino == store.st_ino) return name;
        if (st.st_size != store.st_size || static_cast<std::uintmax_t>(st.st_size) > k_StoreTextMaxBytes)
            continue;
        // Or a copy of the same bytes (a file system without links).
        const auto readAll = [&](const char* file, std::string& text) {
            text.clear();
            const int fd = ::openat(m_DirectoryFd, file, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) return false;
            char buffer[65536];
            for (;;) {
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                text.append(buffer, static_cast<std::size_t>(n));
            }
            ::close(fd);
            return true;
        };
        if (storeText.empty() && !readAll(k_FileName, storeText)) return {};
        if (readAll(name.c_str(), candidate) && candidate == storeText) return name;
    }
    return {};
}

bool FilePreferences::keepCopy(const std::string& aside) {
    // A second name for the same file costs no room; a file system without links gets a copy.
    if (::linkat(m_DirectoryFd, k_FileName, m_DirectoryFd, aside.c_str(), 0) == 0) {
        ::fsync(m_DirectoryFd);
        return true;
    }
    const int from = ::openat(m_DirectoryFd, k_FileName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (from < 0) return false;
    const int to =
        ::openat(m_DirectoryFd, aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (to < 0) {
        const int saved = errno;
        ::close(from);
        errno = saved;
        return false;
    }
    bool copied = true;
    std::string buffer(1 << 16, '\0');
    for (;;) {
        const ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            copied = n == 0;
            break;
        }
        if (!writeAll(to, buffer.substr(0, static_cast<std::size_t>(n)))) {
            copied = false;
            break;
        }
    }
    copied = copied && ::fsync(to) == 0;
    const int saved = errno;
    ::close(from);
    ::close(to);
    if (!copied) ::unlinkat(m_DirectoryFd, aside.c_str(), 0);
    errno = saved;
    if (copied) ::fsync(m_DirectoryFd);
    return copied;
}

bool FilePreferences::writeAtomically(const std::string& contents) {
    // A name of our own, created afresh: never another run's file, never the target of a link.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(attempt);
        fd = ::openat(m_DirectoryFd, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        m_SaveError = "cannot write the store " + (m_Directory / temporary).string() + ": " + errnoText();
        m_Log.error(m_SaveError + "; the previous store is unchanged");
        return false;
    }
    const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    const std::string writeError = written ? "" : errnoText();
    ::close(fd);
    if (!written || ::renameat(m_DirectoryFd, temporary.c_str(), m_DirectoryFd, k_FileName) != 0) {
        m_SaveError =
            "cannot write the store " + m_Path.string() + ": " + (written ? errnoText() : writeError);
        m_Log.error(m_SaveError + "; the previous store is unchanged");
        ::unlinkat(m_DirectoryFd, temporary.c_str(), 0);
        return false;
    }
    ::fsync(m_DirectoryFd);
    return true;
}

void FilePreferences::removeTemporariesOfEndedRuns() {
    // A run killed while saving leaves its temporary file behind; the store itself is whole.
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(m_Directory, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t writer = writerOfTemporary(name);
        if (writer <= 0 || writer == ::getpid()) continue;
        if (::kill(writer, 0) != 0 && errno == ESRCH) ::unlinkat(m_DirectoryFd, name.c_str(), 0);
    }
}

}  // namespace platform
