// Kills a process that is saving as fast as it can, at random moments, and checks that the store it
// leaves behind is always readable and holds every value whose save had returned.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "platform/file_preferences.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

namespace {

[[noreturn]] void saveForever(const std::filesystem::path& dir, int reportFd) {
    testing_support::FakePlatform::MemoryLog log;
    platform::FilePreferences store(dir, log);
    for (int i = 0; i < 312; ++i)
        store.set("key" + std::to_string(i), static_cast<float>(i));
    for (int n = 1;; ++n) {
        store.set("counter", static_cast<float>(n));
        store.save();
        // Only now is save n complete.
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(1);
    }
}

}  // namespace

TEST(StoreCrash, KilledAtRandomMomentsTheStoreStaysWhole) {
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> delayMicroseconds(0, 40'000);
    for (int round = 0; round < 25; ++round) {
        testing_support::TempDir dir;
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            saveForever(dir.path(), pipeFds[1]);
        }
        close(pipeFds[1]);
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        int completed = 0;
        int n = 0;
        while (read(pipeFds[0], &n, sizeof n) == sizeof n)
            completed = n;
        close(pipeFds[0]);

        testing_support::FakePlatform::MemoryLog log;
        platform::FilePreferences store(dir.path(), log);
        EXPECT_TRUE(store.damagedCopy().empty()) << "round " << round << ": " << log.lines.front();
        if (completed > 0) {
            EXPECT_GE(store.get("counter"), static_cast<float>(completed)) << "round " << round;
            EXPECT_EQ(store.size(), 313u) << "round " << round;
        }
    }
}
