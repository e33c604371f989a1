// What a run is asked to write (--shot, --contact-sheet, --trace, --audio-out) goes where the user
// pointed: a link is written through, a device or a pipe is written in place with its errors
// reported, and nothing else is touched.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/child_run.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string k_PngSignature = "\x89PNG\r\n\x1a\n";
const std::string k_Untouched = "not to be touched\n";

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

/// Runs the game while reading what it writes into the pipe `fifo`, until the game has ended and
/// the pipe is drained. What the pipe carried.
std::string runReadingPipe(testing_support::ChildRun& run, const fs::path& fifo) {
    // Opened without waiting, so the game's own open for writing finds a reader.
    const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    std::string carried;
    if (fd < 0) return carried;
    const auto until = std::chrono::steady_clock::now() + 60s;
    bool writerSeen = false;
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 50);
        char buffer[65536];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            carried.append(buffer, static_cast<std::size_t>(n));
            writerSeen = true;
            continue;
        }
        // Nothing to read: the writer has closed its end, or the game ended without ever opening it.
        if ((writerSeen && n == 0) || run.ended()) break;
    }
    close(fd);
    return carried;
}

struct PathCase {
    const char* what;
    /// Makes what stands at the path before the run; returns the path to name.
    std::function<fs::path(const fs::path& dir)> prepare;
    /// Checks the directory after the run that wrote `carried` into a pipe (empty for no pipe);
    /// `isOutput` tells the writer's output by its first bytes.
    std::function<void(const fs::path& dir, const std::string& carried,
                       const std::function<bool(const std::string&)>& isOutput)>
        check;
    bool pipe = false;
    bool link = false;
};

std::vector<PathCase> pathCases() {
    return {
        {"a new file", [](const fs::path& dir) { return dir / "out.png"; },
         [](const fs::path& dir, const std::string&, const auto& isOutput) {
             EXPECT_TRUE(isOutput(readAll(dir / "out.png")));
             EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2) << "the output and the log only";
         }},
        {"a link to a file elsewhere: written through, the link stays",
         [](const fs::path& dir) {
             fs::create_directory(dir / "elsewhere");
             writeFile(dir / "elsewhere" / "target.png", k_Untouched);
             fs::create_symlink("elsewhere/target.png", dir / "out.png");
             return dir / "out.png";
         },
         [](const fs::path& dir, const std::string&, const auto& isOutput) {
             EXPECT_TRUE(fs::is_symlink(dir / "out.png"));
             EXPECT_TRUE(isOutput(readAll(dir / "elsewhere" / "target.png")));
         },
         false, true},
        {"a dangling link: its target is made, the link stays",
         [](const fs::path& dir) {
             fs::create_directory(dir / "elsewhere");
             fs::create_symlink(dir / "elsewhere" / "new.png", dir / "out.png");
             return dir / "out.png";
         },
         [](const fs::path& dir, const std::string&, const auto& isOutput) {
             EXPECT_TRUE(fs::is_symlink(dir / "out.png"));
             EXPECT_TRUE(isOutput(readAll(dir / "elsewhere" / "new.png")));
         }},
        {"a planted link under the old temporary name: its target is left alone",
         [](const fs::path& dir) {
             writeFile(dir / "victim.txt", k_Untouched);
             fs::create_symlink(dir / "victim.txt", dir / "out.png.part");
             return dir / "out.png";
         },
         [](const fs::path& dir, const std::string&, const auto& isOutput) {
             EXPECT_EQ(readAll(dir / "victim.txt"), k_Untouched);
             EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "out.png")));
             EXPECT_TRUE(isOutput(readAll(dir / "out.png")));
         }},
        {"a pipe: written into, never replaced",
         [](const fs::path& dir) {
             mkfifo((dir / "out.png").c_str(), 0600);
             return dir / "out.png";
         },
         [](const fs::path& dir, const std::string& carried, const auto& isOutput) {
             EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "out.png")));
             EXPECT_TRUE(isOutput(carried)) << carried.size() << " bytes came through";
         },
         true},
    };
}

struct Writer {
    const char* what;
    std::function<std::vector<std::string>(const fs::path& out)> arguments;
    /// How the output begins.
    std::string signature;
    /// What the run says when the disk is full.
    std::string fullDisk;
    /// The contact sheet takes seconds to draw and is written by the same code as a shot: it is
    /// held to the cases that differ most.
    bool everyCase;
};

std::vector<std::string> headlessRun(std::vector<std::string> more) {
    std::vector<std::string> arguments{"--headless", "--frames", "2"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

const Writer k_Writers[] = {
    {"--shot",
     [](const fs::path& out) {
         return headlessRun({"--shot", "1:" + out.string()});
     },
     k_PngSignature, "cannot write '/dev/full': No space left on device", true},
    {"--contact-sheet",
     [](const fs::path& out) {
         return std::vector<std::string>{"--contact-sheet", out.string()};
     },
     k_PngSignature, "cannot write '/dev/full': No space left on device", false},
    {"--trace",
     [](const fs::path& out) {
         return headlessRun({"--trace", out.string()});
     },
     "{\"frame\":1,", "writing '/dev/full' failed: No space left on device", true},
    {"--audio-out",
     [](const fs::path& out) {
         return headlessRun({"--audio-out", out.string()});
     },
     "RIFF", "writing '/dev/full' failed: No space left on device", true},
};

}  // namespace

TEST(NamedOutput, WhatARunWritesGoesWhereThePathPointsAndTouchesNothingElse) {
    for (const Writer& writer : k_Writers) {
        for (const PathCase& c : pathCases()) {
            if (!writer.everyCase && !c.pipe && !c.link) continue;
            SCOPED_TRACE(std::string(writer.what) + ", " + c.what);
            testing_support::TempDir dir;
            const fs::path out = c.prepare(dir.path());
            testing_support::ChildRun run(writer.arguments(out), {}, dir.path() / "stderr.txt");
            const std::string carried = c.pipe ? runReadingPipe(run, out) : "";
            EXPECT_EQ(run.finish(60s), 0) << run.errors();
            c.check(dir.path(), carried, [&](const std::string& bytes) {
                return bytes.compare(0, writer.signature.size(), writer.signature) == 0;
            });
        }
    }
}

TEST(NamedOutput, ADeviceIsWrittenInPlaceWithItsErrorsReported) {
    // Run as root, the old way of writing replaced the system's /dev/full with a picture.
    struct stat before {};
    ASSERT_EQ(stat("/dev/full", &before), 0);
    ASSERT_TRUE(S_ISCHR(before.st_mode));
    for (const Writer& writer : k_Writers) {
        SCOPED_TRACE(writer.what);
        testing_support::TempDir dir;
        testing_support::ChildRun run(writer.arguments("/dev/full"), {}, dir.path() / "stderr.txt");
        EXPECT_EQ(run.finish(60s), 1);
        EXPECT_NE(run.errors().find(std::string(writer.what) + ": " + writer.fullDisk), std::string::npos)
            << run.errors();
        struct stat after {};
        ASSERT_EQ(stat("/dev/full", &after), 0);
        EXPECT_TRUE(S_ISCHR(after.st_mode));
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        EXPECT_FALSE(fs::exists("/dev/full.part"));
    }
}
