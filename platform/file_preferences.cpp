#include "platform/file_preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// File layout:
//   platewise-store 1
//   <key>\t<value>          one line per key, the value printed so that it reads back exactly
//   end <number of keys>
// The end line tells a complete file from one cut short.
constexpr const char* k_Header = "platewise-store 1";

std::string formatValue(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

bool parseValue(const std::string& text, float& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const float parsed = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return false;
    if (errno == ERANGE && std::isfinite(parsed) && parsed != 0.0f) return false;
    value = parsed;
    return true;
}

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

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path directory, Log& log)
    : m_Directory(std::move(directory)), m_Path(m_Directory / k_FileName), m_Log(log) {
    std::error_code ec;
    std::filesystem::create_directories(m_Directory, ec);
    if (ec) m_Log.error("cannot create the data directory " + m_Directory.string() + ": " + ec.message());
    load();
}

bool FilePreferences::isValidKey(const std::string& key) {
    if (key.empty()) return false;
    for (const char c : key) {
        if (c == '\t' || c == '\n' || c == '\r' || c == '\0') return false;
    }
    return true;
}

bool FilePreferences::has(const std::string& key) const {
    return m_Values.count(key) != 0;
}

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
    std::string contents = std::string(k_Header) + "\n";
    for (const auto& [key, value] : m_Values)
        contents += key + "\t" + formatValue(value) + "\n";
    contents += "end " + std::to_string(m_Values.size()) + "\n";
    writeAtomically(contents);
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
    const std::string text = buffer.str();

    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    std::string problem;
    bool ended = false;
    std::size_t declared = 0;
    std::map<std::string, float> read;

    while (std::getline(lines, line)) {
        ++lineNumber;
        if (lineNumber == 1) {
            if (line != k_Header) problem = "line 1 is not a store header";
            continue;
        }
        if (ended) {
            problem = "line " + std::to_string(lineNumber) + " follows the end line";
            break;
        }
        if (line.rfind("end ", 0) == 0) {
            ended = true;
            declared = std::strtoul(line.c_str() + 4, nullptr, 10);
            continue;
        }
        const auto tab = line.find('\t');
        float value = 0.0f;
        if (tab == std::string::npos || tab == 0 || !parseValue(line.substr(tab + 1), value)) {
            if (problem.empty()) problem = "line " + std::to_string(lineNumber) + " cannot be read";
            continue;
        }
        read[line.substr(0, tab)] = value;
    }
    if (problem.empty() && lineNumber == 0) problem = "it is empty";
    if (problem.empty() && !ended) problem = "it ends early";
    if (problem.empty() && declared != read.size())
        problem = "it holds a different number of values than it says";

    m_Values = std::move(read);
    if (!problem.empty()) setAsideDamaged(problem);
}

void FilePreferences::setAsideDamaged(const std::string& reason) {
    std::filesystem::path aside = m_Directory / ("store.damaged-" + utcStampForFileName() + ".txt");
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
    const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    const std::string writeError = written ? "" : errnoText();
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), m_Path.c_str()) != 0) {
        m_Log.error("cannot write the store " + m_Path.string() + ": " +
                    (written ? errnoText() : writeError) + "; the previous store is unchanged");
        ::unlink(temporary.c_str());
        return false;
    }
    const int dir = ::open(m_Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace platform
