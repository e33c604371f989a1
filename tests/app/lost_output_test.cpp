// What the game was asked to write but could not (a full disk) is a failure with its reason, never
// a run that exits 0 with the file lost.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

namespace {

struct Outcome {
    int exitCode = -1;
    std::string errors;
};

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Runs the game with `arguments`, its errors kept. A desktop run (`stopAfterStart`) is asked to
/// quit, as the window's close button does, once it has started.
Outcome run(const std::vector<std::string>& arguments, const std::filesystem::path& dir,
            bool stopAfterStart) {
    const std::filesystem::path errors = dir / "stderr.txt";
    const std::string binary = testing_support::platewiseBinary();
    const pid_t child = fork();
    if (child == 0) {
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = open("/dev/null", O_WRONLY);
        dup2(err, 2);
        dup2(null, 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv{const_cast<char*>(binary.c_str())};
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (stopAfterStart) {
        // It has started once it logs; SDL then turns a SIGTERM into a quit request.
        for (int i = 0; i < 100 && readAll(errors).find("system language") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(child, SIGTERM);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readAll(errors)};
}

struct FullDiskCase {
    const char* what;
    std::vector<std::string> arguments;
    bool desktop;
    const char* option;
};

}  // namespace

TEST(LostOutput, AFileThatCannotBeWrittenFailsTheRunWithTheReason) {
    const FullDiskCase cases[] = {
        {"headless trace", {"--headless", "--frames", "30", "--trace", "/dev/full"}, false, "--trace"},
        {"desktop trace", {"--trace", "/dev/full"}, true, "--trace"},
        {"desktop recording", {"--record", "/dev/full"}, true, "--record"},
    };
    for (const FullDiskCase& c : cases) {
        testing_support::TempDir dir;
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--data-dir", (dir.path() / "data").string()});
        const Outcome outcome = run(arguments, dir.path(), c.desktop);
        EXPECT_EQ(outcome.exitCode, 1) << c.what << "\n" << outcome.errors;
        EXPECT_NE(outcome.errors.find(std::string(c.option) +
                                      ": writing '/dev/full' failed: No space left on device"),
                  std::string::npos)
            << c.what << "\n"
            << outcome.errors;
    }
}
