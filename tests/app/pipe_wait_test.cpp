// An input or output that is a named pipe no one opens at the other end ends the run after a
// bounded wait, with a message, and the store is not held meanwhile; an input that is neither a
// file nor a pipe is refused at once.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_run.h"
#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct PipeCase {
    const char* option;
    std::vector<std::string> arguments;  // "PIPE" stands for the pipe
    bool usesStore;
};

}  // namespace

TEST(PipeWait, APipeNoOneOpensEndsTheRunAfterABoundedWaitWithoutHoldingTheStore) {
    const PipeCase cases[] = {
        {"--replay", {"--headless", "--frames", "5", "--replay", "PIPE"}, true},
        {"--trace", {"--headless", "--frames", "5", "--trace", "PIPE"}, true},
        {"--audio-out", {"--headless", "--frames", "5", "--audio-out", "PIPE"}, true},
        {"--shot", {"--headless", "--frames", "5", "--shot", "2:PIPE"}, true},
        {"--contact-sheet", {"--contact-sheet", "PIPE"}, false},
    };
    testing_support::TempDir temp;
    struct Running {
        const PipeCase* c;
        fs::path data;
        std::unique_ptr<testing_support::ChildRun> run;
    };
    std::vector<Running> runs;
    // All at once: each waits its full bound.
    const auto started = std::chrono::steady_clock::now();
    for (const PipeCase& c : cases) {
        const fs::path dir = temp.path() / (std::string(c.option).substr(2));
        fs::create_directories(dir / "data");
        const fs::path pipe = dir / "pipe";
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        std::vector<std::string> arguments;
        for (const std::string& a : c.arguments)
            arguments.push_back(a == "PIPE" ? pipe.string() : a == "2:PIPE" ? "2:" + pipe.string() : a);
        if (c.usesStore) arguments.insert(arguments.end(), {"--data-dir", (dir / "data").string()});
        runs.push_back({&c, dir / "data",
                        std::make_unique<testing_support::ChildRun>(arguments, std::vector<std::string>{},
                                                                    dir / "errors.txt")});
    }
    std::this_thread::sleep_for(1s);
    for (Running& r : runs) {
        if (!r.c->usesStore) continue;
        // While it waits, another copy of the game may use the store.
        const auto other = testing_support::runPlatewiseCapturing(
            {"--headless", "--frames", "2", "--data-dir", r.data.string()});
        EXPECT_EQ(other.exitCode, 0) << r.c->option << ": the store is held while the pipe is waited on\n"
                                     << other.err;
    }
    for (Running& r : runs) {
        EXPECT_EQ(r.run->finish(30s), 1) << r.c->option << "\n" << r.run->errors();
        EXPECT_FALSE(r.run->timedOut()) << r.c->option;
        EXPECT_NE(r.run->errors().find("no process"), std::string::npos) << r.c->option << "\n"
                                                                         << r.run->errors();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 25s);
}

TEST(PipeWait, AReplayThatIsADirectoryOrADeviceIsRefusedWithAMessage) {
    testing_support::TempDir temp;
    for (const std::string& input : {temp.path().string(), std::string("/dev/null")}) {
        const auto run =
            testing_support::runPlatewiseCapturing({"--headless", "--frames", "5", "--replay", input});
        EXPECT_EQ(run.exitCode, 2) << input << "\n" << run.err;
        EXPECT_NE(run.err.find("not a replay"), std::string::npos) << input << "\n" << run.err;
    }
}
