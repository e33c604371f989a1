#include "app/data_directory.h"

#include <cstdlib>
#include <string>

namespace app {

std::filesystem::path defaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "platewise";
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home && *home ? home : ".";
    return base / ".local" / "share" / "platewise";
}

platform::Language environmentLanguage() {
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

}  // namespace app
