#pragma once
// Runs the real executable, as a player or a tool would, and reads what it wrote.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

/// The game's executable: the build's own when CTest runs the tests, else whatever is on the path.
inline std::string platewiseBinary() {
    const char* path = std::getenv("PLATEWISE_BINARY");
    return path ? path : "platewise";
}

/// Runs the game with `arguments` (its output thrown away) and gives its exit code, or -1 when it
/// did not exit by itself.
inline int runPlatewise(const std::string& arguments) {
    const std::string command = platewiseBinary() + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The lines of a text file, such as a trace, one per frame.
inline std::vector<std::string> readLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace testing_support
