// The data directory as the real runner meets it: held by another copy of the game, held by one
// that was killed, a lock that cannot be taken, and a path near the system's limit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/data_directory.h"
#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

using testing_support::runPlatewise;
using testing_support::TempDir;

namespace {

const std::string k_Damaged = "platewise-store 1\nfirst\t1\nend 9\n";

void writeFile(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary);
    out << contents;
}

std::set<std::string> namesIn(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

// The frame count makes the run end by itself, so its exit code can be checked.
std::vector<std::string> headlessOn(const std::filesystem::path& dir) {
    return {"--headless", "--frames", "5", "--data-dir", dir.string()};
}

}  // namespace

TEST(DataDirectory, ASecondCopyOfTheGameStopsBeforeTouchingTheStore) {
    TempDir dir;
    // A damaged store, which a run that starts would set aside at once.
    writeFile(dir.path() / "store.txt", k_Damaged);
    {
        // The test process plays the other copy: it holds the lock until the block closes, while
        // the runner is started against the same directory.
        const app::DataDirectoryLock held(dir.path());
        ASSERT_FALSE(held.heldElsewhere());
        EXPECT_EQ(runPlatewise(headlessOn(dir.path())), 1);
        // The same two names as before the run: the damaged store has not been moved and no new
        // one written.
        EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"store.lock", "store.txt"}));
    }
    // Once the other copy has gone, the directory is free.
    EXPECT_EQ(runPlatewise(headlessOn(dir.path())), 0);
    // The three are the lock file, the new store and the damaged one under its new name.
    EXPECT_EQ(namesIn(dir.path()).size(), 3u) << "the damaged store is set aside beside a sound one";
}

TEST(DataDirectory, ACopyThatWasKilledHoldsNothing) {
    TempDir dir;
    // The child sends one byte through this pipe after trying the lock, so the parent's checks
    // cannot run before the child has it.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const app::DataDirectoryLock held(dir.path());
        const char c = held.heldElsewhere() ? 'n' : 'y';
        if (write(ready[1], &c, 1) != 1) _exit(1);
        // Keeps `held` alive until the SIGKILL, which runs no destructor: the lock can only go
        // with the process itself.
        pause();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    // The lock object is a temporary that is gone at the end of the statement, so the parent's own
    // attempt does not stand in the way of later ones.
    EXPECT_TRUE(app::DataDirectoryLock(dir.path()).heldElsewhere());
    kill(child, SIGKILL);
    // Waits until the child is really gone; `kill` only sends the signal, and a check made at once
    // could still find the lock held.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_FALSE(app::DataDirectoryLock(dir.path()).heldElsewhere());
    EXPECT_EQ(runPlatewise(headlessOn(dir.path())), 0);
}

TEST(DataDirectory, AGameWithADamagedStoreNearThePathLimitStarts) {
    TempDir base;
    std::filesystem::path dir = base.path();
    // Builds a path of exactly 4070 characters, under Linux's limit of 4096, from names short
    // enough for a file system that allows 255 bytes each. Every step adds a slash and 200
    // letters. From a base of 20 characters, 20 steps give 4040; the last name then has 4070 -
    // 4040 - 1 = 29 letters, and its slash makes 4070. The names the game adds inside the
    // directory have to fit in what remains.
    while (dir.string().size() < 4070 - 201)
        dir /= std::string(200, 'd');
    dir /= std::string(4070 - dir.string().size() - 1, 'e');
    std::filesystem::create_directories(dir);
    writeFile(dir / "store.txt", k_Damaged);
    EXPECT_EQ(runPlatewise(headlessOn(dir)), 0);
    bool setAside = false;
    for (const std::string& name : namesIn(dir))
        setAside = setAside || name.rfind("store.damaged-", 0) == 0;
    EXPECT_TRUE(setAside);
}

TEST(DataDirectory, ALockThatCannotBeTakenStopsTheRunBeforeItWrites) {
    // Each case puts an obstacle at the lock's path; `reason` is matched right after `store.lock:
    // `, so a run that stops for some other cause does not pass.
    struct Blocked {
        const char* what;
        std::function<void(const std::filesystem::path& lock)> plant;
        const char* reason;
        bool ordinaryUserOnly = false;
    };
    const Blocked cases[] = {
        {"a dangling link",
         [](const std::filesystem::path& lock) {
             // The target does not exist. Opening the link with leave to create would make the
             // `.gone` file, which the comparison of names would show.
             std::filesystem::create_symlink(lock.string() + ".gone", lock);
         },
         "it is a symbolic link"},
        {"a link to a file",
         [](const std::filesystem::path& lock) {
             writeFile(lock.string() + ".elsewhere", "");
             std::filesystem::create_symlink(lock.string() + ".elsewhere", lock);
         },
         "it is a symbolic link"},
        {"a directory", [](const std::filesystem::path& lock) { std::filesystem::create_directory(lock); },
         "Is a directory"},
        {"a pipe", [](const std::filesystem::path& lock) { mkfifo(lock.c_str(), 0600); },
         "it is not a regular file"},
        {"a file that cannot be written",
         [](const std::filesystem::path& lock) {
             writeFile(lock, "");
             // Permission bits do not stop root, hence the `true` that marks this case for
             // ordinary users only.
             std::filesystem::permissions(lock, std::filesystem::perms::owner_read);
         },
         "Permission denied", true},
    };
    for (const Blocked& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.ordinaryUserOnly && geteuid() == 0) continue;  // root writes every file
        TempDir dir;
        const std::filesystem::path lock = dir.path() / app::DataDirectoryLock::k_FileName;
        c.plant(lock);
        // Taken after planting, so the obstacle and its link target count as already there and
        // only what the run adds or removes makes a difference.
        const std::set<std::string> before = namesIn(dir.path());
        const auto run = testing_support::runPlatewiseCapturing(headlessOn(dir.path()));
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find("cannot lock the data directory " + dir.path().string() +
                               ": store.lock: " + c.reason),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(namesIn(dir.path()), before) << "nothing written, no link followed";
    }
}
