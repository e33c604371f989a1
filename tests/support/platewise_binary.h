#pragma once
// Runs the real executable, as a player or a tool would, and reads what it wrote.
//
// The program is started without a shell, so paths with spaces or shell characters reach it as
// one argument each.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

/// The game's executable: the build's own when CTest runs the tests, else whatever is on the path.
inline std::string platewiseBinary() {
    const char* path = std::getenv("PLATEWISE_BINARY");
    return path ? path : "platewise";
}

/// What a run of the game left behind.
struct PlatewiseRun {
    /// The exit code, or -1 when the program did not exit by itself (a signal, an abort) or could
    /// not be started.
    int exitCode = -1;
    std::string out;
    std::string err;
};

namespace detail {

inline std::string readAll(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    return text;
}

}  // namespace detail

/// Runs the game with `arguments`, each passed as it is, and `environment` ("NAME=VALUE", each
/// replacing or adding one variable of the test's own environment); captures what it printed.
inline PlatewiseRun runPlatewiseCapturing(const std::vector<std::string>& arguments,
                                          const std::vector<std::string>& environment = {}) {
    PlatewiseRun run;
    const std::string program = platewiseBinary();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    std::vector<char*> envp;
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    for (char** e = environ; *e; ++e) {
        const char* equals = std::strchr(*e, '=');
        const std::size_t nameLength = equals ? static_cast<std::size_t>(equals - *e) + 1 : std::strlen(*e);
        bool replaced = false;
        for (const std::string& given : environment)
            replaced = replaced || given.compare(0, nameLength, *e, nameLength) == 0;
        if (!replaced) envp.push_back(*e);
    }
    envp.push_back(nullptr);

    // Unnamed files rather than pipes: the child can print any amount without waiting for us.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (!out || !err) {
        run.err = std::string("cannot make a file for the output: ") + std::strerror(errno);
        if (out) std::fclose(out);
        if (err) std::fclose(err);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fileno(out), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = detail::readAll(out);
        run.err = detail::readAll(err);
    } else {
        run.err = "cannot start " + program + ": " + std::strerror(spawned);
    }
    std::fclose(out);
    std::fclose(err);
    return run;
}

/// Runs the game with `arguments` (its output thrown away) and gives its exit code, or -1 when it
/// did not exit by itself.
inline int runPlatewise(const std::vector<std::string>& arguments) {
    return runPlatewiseCapturing(arguments).exitCode;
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
