/*
 * Keeps the desktop's window, sound and renderer choices in a small text file: a fixed first line,
 * then one key with its values on each line. Writing formats the settings and hands the text to
 * replaceFile; reading takes the text from readSmallFile and parses it, so the caller gets either
 * the settings of a file accepted whole or the defaults with a warning. The formatter and the
 * parser must agree on keys and ranges, since one refused line rejects the whole file.
 */
#include "app/desktop/desktop_settings.h"

#include <sys/stat.h>

#include <sstream>
#include <system_error>

#include "platform/files/named_files.h"

namespace app {
namespace {

constexpr const char* k_Magic = "platewise-desktop 1";
// Larger than any screen; a number beyond it is damage, not a window.
constexpr int k_Largest = 1 << 16;

bool readFlag(std::istringstream& in, bool& value) {
    int number = -1;
    in >> number;
    // A failed extraction can store 0, so the stream is tested as well as the number: without
    // that, "muted x" would pass as off.
    if (in.fail() || (number != 0 && number != 1)) return false;
    value = number == 1;
    return true;
}

// Accepts trailing white space and nothing else: "muted 1 " passes, "muted 1 0" does not.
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
    // The numbers go out unchecked: a window outside the parser's ranges would make the next read
    // refuse the file.
    if (s.window) {
        out << "window " << s.window->x << ' ' << s.window->y << ' ' << s.window->width << ' '
            << s.window->height << '\n';
    }
    out << "fullscreen " << (s.fullScreen ? 1 : 0) << '\n';
    out << "muted " << (s.muted ? 1 : 0) << '\n';
    // Left out when the machine chooses, so that an older game reads the file as before.
    if (s.renderer != platform::RendererChoice::Auto)
        out << "renderer " << platform::rendererChoiceName(s.renderer) << '\n';
    return out.str();
}

bool parseDesktopSettings(const std::string& text, DesktopSettings& settings, std::string& error) {
    // Filled apart from `settings`, which stays untouched on failure. A key that is absent keeps
    // its default; one given twice takes the later value.
    DesktopSettings parsed;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    if (!std::getline(lines, line) || line != k_Magic) {
        error = "line 1: not a settings file of this game";
        return false;
    }
    ++number;
    while (std::getline(lines, line)) {
        ++number;
        // A line of spaces is not empty: it yields no key, so `ok` stays false and the file is
        // refused, as with an unknown key.
        if (line.empty()) continue;
        std::istringstream in(line);
        std::string key;
        in >> key;
        bool ok = false;
        if (key == "window") {
            WindowGeometry g;
            in >> g.x >> g.y >> g.width >> g.height;
            // A width of 65536 is the largest accepted; a position may be negative, from -65535 to
            // 65535.
            ok = !in.fail() && g.width > 0 && g.height > 0 && g.width <= k_Largest && g.height <= k_Largest &&
                 g.x > -k_Largest && g.x < k_Largest && g.y > -k_Largest && g.y < k_Largest;
            parsed.window = g;
        } else if (key == "fullscreen") {
            ok = readFlag(in, parsed.fullScreen);
        } else if (key == "muted") {
            ok = readFlag(in, parsed.muted);
        } else if (key == "renderer") {
            std::string name;
            in >> name;
            const auto choice = platform::parseRendererChoice(name);
            ok = choice.has_value();
            if (choice) parsed.renderer = *choice;
        }
        if (!ok || !atEnd(in)) {
            error = "line " + std::to_string(number) + ": cannot read '" + line + "'";
            return false;
        }
    }
    settings = parsed;
    return true;
}

DesktopSettingsRead readDesktopSettings(const std::filesystem::path& file) {
    DesktopSettingsRead result;
    std::string text;
    std::string error;
    const platform::SmallFileRead read =
        platform::readSmallFile(file, k_DesktopSettingsMaxBytes, text, error);
    if (read == platform::SmallFileRead::Missing) return result;
    if (read == platform::SmallFileRead::Read && parseDesktopSettings(text, result.settings, error))
        return result;
    result.warning = file.string() + ": " + error + "; the window opens at its default place and size";
    result.settings = {};
    return result;
}

bool writeDesktopSettings(const std::filesystem::path& file, const DesktopSettings& settings,
                          std::string& error) {
    std::error_code ec;
    // A failure here is not reported by itself; the write below then gives the reason.
    std::filesystem::create_directories(file.parent_path(), ec);
    // As the store: the game's own regular file or none. A link, a pipe or a device planted
    // under the name is left as it is, never replaced.
    struct stat st {};
    // lstat looks at the name itself, where stat would follow a link and report its target. When
    // nothing is there, lstat fails and the write goes ahead.
    if (::lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = "cannot write " + file.string() + ": " +
                (S_ISLNK(st.st_mode) ? "it is a link" : "it is not a regular file") + "; it is left as it is";
        return false;
    }
    std::string reason;
    if (platform::replaceFile(file, formatDesktopSettings(settings), reason)) return true;
    error = "cannot write " + file.string() + ": " + reason;
    return false;
}

}  // namespace app
