/*
 * Keeps the values in a map that the constructor fills from disk. `set` and `remove` change only
 * this map; `save` writes all of it out. If loading finds damage, the old file is moved aside
 * first and the values that could be parsed are saved in its place. Failures to write are logged,
 * not returned to the caller of `save`.
 */
#include "platform/file_preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/store_text.h"

namespace platform {
namespace {

std::string errnoText() {
    return std::strerror(errno);
}

// A write may take fewer bytes than asked: if 6 of 10 go through, the next round sends the
// remaining 4. On failure errno is left for the caller to report.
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

// Fixed-width UTC fields make the names sort by time.
std::string utcStampForFileName() {
    const std::time_t t = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

}  // namespace

// The path is built from `m_Directory`, not from the parameter, which has been moved from by then;
// this relies on the member being declared before `m_Path`.
FilePreferences::FilePreferences(std::filesystem::path directory, Log& log)
    : m_Directory(std::move(directory)), m_Path(m_Directory / k_FileName), m_Log(log) {
    std::error_code ec;
    std::filesystem::create_directories(m_Directory, ec);
    if (ec) m_Log.error("cannot create the data directory " + m_Directory.string() + ": " + ec.message());
    load();
}

bool FilePreferences::isValidKey(const std::string& key) {
    return isValidStoreKey(key);
}

bool FilePreferences::has(const std::string& key) const {
    return m_Values.count(key) != 0;
}

// An absent key reads as 0, the same as a stored 0; `has` tells them apart.
float FilePreferences::get(const std::string& key) const {
    const auto it = m_Values.find(key);
    return it == m_Values.end() ? 0.0f : it->second;
}

void FilePreferences::set(const std::string& key, float value) {
    if (!isValidKey(key)) {
        m_Log.warning("a store key may not be empty or hold tabs or line breaks; ignored");
        return;
    }
    m_Values[key] = value;
}

void FilePreferences::remove(const std::string& key) {
    m_Values.erase(key);
}

void FilePreferences::save() {
    writeAtomically(formatStoreText(m_Values));
}

void FilePreferences::load() {
    std::error_code ec;
    if (!std::filesystem::exists(m_Path, ec)) return;

    std::ifstream in(m_Path, std::ios::binary);
    if (!in) {
        setAsideDamaged("it cannot be opened");
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();

    StoreTextRead read = parseStoreText(buffer.str());
    // Taken over before the soundness check, because `setAsideDamaged` saves `m_Values`; the other
    // way round it would write an empty table.
    m_Values = std::move(read.values);
    if (!read.sound()) setAsideDamaged(read.problem);
}

void FilePreferences::setAsideDamaged(const std::string& reason) {
    std::filesystem::path aside = m_Directory / ("store.damaged-" + utcStampForFileName() + ".txt");
    // Renaming would silently replace a file of the same name, so a second damaged store within
    // one second gets the suffix "-2".
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = m_Directory / ("store.damaged-" + utcStampForFileName() + "-" + std::to_string(n) + ".txt");
    }
    std::error_code ec;
    std::filesystem::rename(m_Path, aside, ec);
    if (ec) {
        // Keep our hands off a file we could not move: writing over it would lose it.
        m_Log.warning("the store " + m_Path.string() + " is damaged (" + reason +
                      ") and cannot be moved aside (" + ec.message() + "); starting from the " +
                      std::to_string(m_Values.size()) + " values that could be read");
        return;
    }
    m_DamagedCopy = aside;
    m_Log.warning("the store " + m_Path.string() + " is damaged (" + reason + "); kept aside as " +
                  aside.string() + "; starting from the " + std::to_string(m_Values.size()) +
                  " values that could be read");
    save();
}

bool FilePreferences::writeAtomically(const std::string& contents) {
    const std::filesystem::path temporary = m_Path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_Log.error("cannot write the store " + temporary.string() + ": " + errnoText());
        return false;
    }
    // The data must be on the disk before the rename; otherwise a crash could leave the store's
    // name on an incomplete file.
    const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    // Fetched before closing, which may change errno.
    const std::string writeError = written ? "" : errnoText();
    ::close(fd);
    // The rename is tried only after a complete write, so when `written` is true here, errno comes
    // from the rename.
    if (!written || ::rename(temporary.c_str(), m_Path.c_str()) != 0) {
        m_Log.error("cannot write the store " + m_Path.string() + ": " +
                    (written ? errnoText() : writeError) + "; the previous store is unchanged");
        ::unlink(temporary.c_str());
        return false;
    }
    // Flushing the directory makes the rename itself last through a crash. A failure here is
    // ignored, since the new store is already in place.
    const int dir = ::open(m_Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace platform
