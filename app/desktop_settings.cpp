/*
 * Stores the window's state as lines of text and reads it back, doing its own file work. Reading
 * parses the whole text into a fresh value and falls back to the defaults with a warning if a line
 * is refused. Writing goes to a temporary file that takes the real name only once it is complete
 * and flushed, so a failed write leaves the previous settings in place.
 */
#include "app/desktop_settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace app {
namespace {

constexpr const char* k_Magic = "platewise-desktop 1";
// Larger than any screen; a number beyond it is damage, not a window.
constexpr int k_Largest = 1 << 16;

bool readFlag(std::istringstream& in, bool& value) {
    int number = -1;
    in >> number;
    // Both tests are needed: "muted x" fails the extraction, while "muted 2" is read well but is
    // no flag.
    if (in.fail() || (number != 0 && number != 1)) return false;
    value = number == 1;
    return true;
}

// Catches what the reads before it left behind, such as the second number in "fullscreen 1 1".
bool atEnd(std::istringstream& in) {
    in >> std::ws;
    return in.eof();
}

}  // namespace

std::filesystem::path desktopSettingsPath(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "desktop.txt";
}

std::string formatDesktopSettings(const DesktopSettings& s) {
    std::ostringstream out;
    out << k_Magic << '\n';
    // A window that was never recorded gets no line, and its absence reads back as no window.
    if (s.window) {
        out << "window " << s.window->x << ' ' << s.window->y << ' ' << s.window->width << ' '
            << s.window->height << '\n';
    }
    out << "fullscreen " << (s.fullScreen ? 1 : 0) << '\n';
    out << "muted " << (s.muted ? 1 : 0) << '\n';
    return out.str();
}

bool parseDesktopSettings(const std::string& text, DesktopSettings& settings, std::string& error) {
    DesktopSettings parsed;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // The match is exact, so even a trailing space on the first line refuses the file.
    if (!std::getline(lines, line) || line != k_Magic) {
        error = "line 1: not a settings file of this game";
        return false;
    }
    ++number;
    while (std::getline(lines, line)) {
        // Counted before the empty-line test, so that the number in an error is the line's place
        // in the file.
        ++number;
        if (line.empty()) continue;
        std::istringstream in(line);
        std::string key;
        in >> key;
        // Stays false for a key none of the branches knows, which refuses the line.
        bool ok = false;
        if (key == "window") {
            WindowGeometry g;
            in >> g.x >> g.y >> g.width >> g.height;
            ok = !in.fail() && g.width > 0 && g.height > 0 && g.width <= k_Largest && g.height <= k_Largest &&
                 g.x > -k_Largest && g.x < k_Largest && g.y > -k_Largest && g.y < k_Largest;
            parsed.window = g;
        } else if (key == "fullscreen") {
            ok = readFlag(in, parsed.fullScreen);
        } else if (key == "muted") {
            ok = readFlag(in, parsed.muted);
        }
        if (!ok || !atEnd(in)) {
            error = "line " + std::to_string(number) + ": cannot read '" + line + "'";
            return false;
        }
    }
    // Reached only when every line was accepted, so the caller never sees half a file.
    settings = parsed;
    return true;
}

DesktopSettingsRead readDesktopSettings(const std::filesystem::path& file) {
    DesktopSettingsRead result;
    std::error_code ec;
    // A missing file is a normal first start and gives no warning; with `ec`, a failed check does
    // not throw and counts as missing.
    if (!std::filesystem::exists(file, ec)) return result;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!in || !parseDesktopSettings(text.str(), result.settings, error)) {
        if (error.empty()) error = "cannot be read";
        result.warning = file.string() + ": " + error + "; the window opens at its default place and size";
        result.settings = {};
    }
    return result;
}

bool writeDesktopSettings(const std::filesystem::path& file, const DesktopSettings& settings,
                          std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Beside the real file, so that the rename stays within one file system, where it replaces the
    // old file in a single step.
    const std::filesystem::path temporary = file.string() + ".tmp";
    const std::string contents = formatDesktopSettings(settings);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < contents.size()) {
        // A write may take only part: if 30 of 50 bytes go out, the next call starts at byte 30
        // and asks for 20. An interrupted call is simply repeated.
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // Flushed before the rename; otherwise a crash could leave the real name on a file whose
    // contents never reached the disk.
    const bool written = done == contents.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace app
