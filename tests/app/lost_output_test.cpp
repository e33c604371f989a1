// What the game was asked to write but could not (a full disk) is a failure with its reason, never
// a run that exits 0 with the file lost.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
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
