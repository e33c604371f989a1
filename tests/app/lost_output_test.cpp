// What the game was asked to write but could not (a full disk) is a failure with its reason, never
// a run that exits 0 with the file lost.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_run.h"
#include "tests/support/temp_dir.h"

namespace {

struct Outcome {
    int exitCode = -1;
    std::string errors;
};

/// Runs the game with `arguments`, its errors kept. A desktop run (`stopAfterStart`) is asked to
/// quit, as the window's close button does, once it has started.
Outcome run(const std::vector<std::string>& arguments, const std::filesystem::path& dir,
            bool stopAfterStart) {
    testing_support::ChildRun child(arguments, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"},
                                    dir / "stderr.txt");
    if (stopAfterStart) {
        // It has started once it logs; SDL then turns a SIGTERM into a quit request.
        for (int i = 0; i < 100 && child.errors().find("system language") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(child.pid(), SIGTERM);
    }
    const int exitCode = child.finish(std::chrono::seconds(60));
    return {exitCode, child.errors()};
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

TEST(LostOutput, AFileSizeLimitBelowASaveFailsTheRunWithTheReasonAndTheStoreStaysWhole) {
    testing_support::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data);
    const std::string store = "platewise-store 1\nhighScore0\t1234\nend 1\n";
    std::ofstream(data / "store.txt", std::ios::binary) << store;
    const std::string binary = testing_support::platewiseBinary();
    const std::string replay = std::string(PLATEWISE_REPLAY_DIR) + "/lesson_four_taps.txt";
    // Its errors come through a pipe: the limit holds for a file it would write them to as well.
    int errors[2];
    ASSERT_EQ(pipe(errors), 0);
    const pid_t child = fork();
    if (child == 0) {
        // As `ulimit -f` sets it: far below the store's size.
        const rlimit limit{20, 20};
        setrlimit(RLIMIT_FSIZE, &limit);
        dup2(errors[1], 2);
        close(errors[0]);
        execl(binary.c_str(), binary.c_str(), "--headless", "--frames", "600", "--data-dir", data.c_str(),
              "--replay", replay.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(errors[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(errors[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << said;
    EXPECT_EQ(WEXITSTATUS(status), 1) << said;
    EXPECT_NE(said.find("File too large"), std::string::npos) << said;
    std::ifstream kept(data / "store.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), store);
}
