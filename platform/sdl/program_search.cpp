/*
 * Tries the entries of a colon-separated list from left to right and stops at the first that holds
 * the program as an executable regular file.
 */
#include "platform/sdl/program_search.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform {

bool programOnSearchPath(const std::string& program, const char* searchPath) {
    if (!searchPath || program.empty()) return false;
    const std::string path = searchPath;
    std::size_t start = 0;
    // The `<=` lets a trailing colon count as an empty entry: "/bin:" tries "/bin", then ".".
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        const std::string directory = end > start ? path.substr(start, end - start) : ".";
        const std::filesystem::path candidate = std::filesystem::path(directory) / program;
        // With an error code, an unreadable entry is passed over instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

}  // namespace platform
