// The window follows the rules a headless run follows: what it cannot write fails the run with the
// reason, a data directory that cannot hold a store is a bad argument, and a machine with no
// display says so instead of running unseen.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/child_run.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Mode {
    const char* what;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
};

/// A headless run and a replay watched in the window, each of a few frames.
std::vector<Mode> modes(const fs::path& replay) {
    return {
        {"headless", {"--headless", "--frames", "5", "--replay", replay.string()}, {}},
        {"window",
         {"--frames", "5", "--replay", replay.string()},
         {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}},
    };
}

struct Check {
    const char* what;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    int exitCode;
    std::string message;
};

}  // namespace

TEST(DesktopChecks, AWatchedReplayFollowsTheHeadlessRules) {
    testing_support::TempDir dir;
    const fs::path replay = dir.path() / "replay.txt";
    std::ofstream(replay) << "screen 540 960\nlang en\n";
    const std::string missing = (dir.path() / "missing").string();
    const Check checks[] = {
        {"a trace on a full disk",
         {"--trace", "/dev/full"},
         {},
         1,
         "--trace: writing '/dev/full' failed: No space left on device"},
        {"a data directory that is a device", {"--data-dir", "/dev/null"}, {}, 2, "--data-dir: "},
        {"a data directory of the system's", {"--data-dir", "/proc/self"}, {}, 2, "--data-dir: "},
        {"a temporary directory that is not there",
         {},
         {"TMPDIR=" + missing},
         1,
         "cannot create a temporary store directory: TMPDIR=" + missing + ": No such file or directory"},
        {"an empty TMPDIR, which is the default", {}, {"TMPDIR="}, 0, ""},
    };
    for (const Mode& mode : modes(replay)) {
        for (const Check& c : checks) {
            SCOPED_TRACE(std::string(mode.what) + ": " + c.what);
            std::vector<std::string> arguments = mode.arguments;
            arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
            std::vector<std::string> environment = mode.environment;
            environment.insert(environment.end(), c.environment.begin(), c.environment.end());
            // The window's own settings go to a data directory of the test's.
            environment.push_back("XDG_DATA_HOME=" + (dir.path() / "xdg").string());
            testing_support::ChildRun run(arguments, environment, dir.path() / "stderr.txt");
            EXPECT_EQ(run.finish(60s), c.exitCode) << run.errors();
            EXPECT_NE(run.errors().find(c.message), std::string::npos) << run.errors();
        }
    }
}

TEST(DesktopChecks, WithNoDisplayTheGameSaysSoAndEnds) {
    testing_support::TempDir dir;
    const fs::path replay = dir.path() / "replay.txt";
    std::ofstream(replay) << "lang en\n";
    const std::vector<std::string> runs[] = {
        {"--data-dir", (dir.path() / "data").string()},
        {"--replay", replay.string()},
    };
    for (const std::vector<std::string>& arguments : runs) {
        SCOPED_TRACE(arguments.front());
        testing_support::ChildRun run(
            arguments,
            {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy",
             "XDG_DATA_HOME=" + (dir.path() / "xdg").string()},
            dir.path() / "stderr.txt");
        EXPECT_EQ(run.finish(20s), 1) << (run.timedOut() ? "it ran on unseen" : run.errors());
        EXPECT_NE(run.errors().find("no display to open a window on (set DISPLAY or use --headless)"),
                  std::string::npos)
            << run.errors();
    }
}
