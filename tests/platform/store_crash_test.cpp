// Kills a process that is saving as fast as it can, at random moments, and checks that the store it
// leaves behind is always readable and holds every value whose save had returned, and every value of
// every frame that had ended.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "framework/behaviour_base.h"
#include "framework/game_loop.h"
#include "platform/store/file_preferences.h"
#include "platform/services_builder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int k_KeysPerFrame = 49;

/// Saves what a game over saves, 49 keys, every frame, each holding the frame's number.
class GameOverEveryFrame final : public Tessel::GameBase {
  public:
    using GameBase::GameBase;
    int frame = 0;

  protected:
    void UpdateGame() override {
        ++frame;
        for (int k = 0; k < k_KeysPerFrame; ++k)
            ts().Save("record" + std::to_string(k), static_cast<float>(frame));
    }
};

[[noreturn]] void runFramesForever(const std::filesystem::path& dir, int reportFd) {
    testing_support::FakePlatform p;
    platform::FilePreferences store(dir, p.log);
    for (int i = 0; i < 263; ++i)
        store.set("other" + std::to_string(i), static_cast<float>(i));
    store.save();
    platform::Services services = platform::ServicesBuilder(p.services).preferences(store).build();
    GameOverEveryFrame game(services);
    game.Create();
    game.Enable();
    for (;;) {
        // Only once the frame step has returned has the frame ended.
        if (write(reportFd, &game.frame, sizeof game.frame) != sizeof game.frame) _exit(1);
        game.Loop().ResumeAtNextUpdate();
    }
}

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

/// Runs `work` in a child that reports numbers on a pipe, kills it at a random moment within 40 ms,
/// and gives the last number it reported (0 for none).
int lastReportBeforeKill(void (*work)(const std::filesystem::path&, int), const std::filesystem::path& dir,
                         std::mt19937& random) {
    std::uniform_int_distribution<int> delayMicroseconds(0, 40'000);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        ADD_FAILURE() << "no pipe";
        return 0;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        work(dir, pipeFds[1]);
        _exit(0);
    }
    close(pipeFds[1]);
    if (child < 0) {
        ADD_FAILURE() << "no child process";
        close(pipeFds[0]);
        return 0;
    }
    usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    int last = 0;
    int n = 0;
    while (read(pipeFds[0], &n, sizeof n) == sizeof n)
        last = n;
    close(pipeFds[0]);
    return last;
}

}  // namespace

TEST(StoreCrash, KilledAtRandomMomentsTheStoreStaysWhole) {
    std::mt19937 random(20261222);
    for (int round = 0; round < 25; ++round) {
        testing_support::TempDir dir;
        const int completed = lastReportBeforeKill(saveForever, dir.path(), random);

        testing_support::FakePlatform::MemoryLog log;
        platform::FilePreferences store(dir.path(), log);
        EXPECT_TRUE(store.damagedCopy().empty()) << "round " << round << ": " << log.lines.front();
        if (completed > 0) {
            EXPECT_GE(store.get("counter"), static_cast<float>(completed)) << "round " << round;
            EXPECT_EQ(store.size(), 313u) << "round " << round;
        }
    }
}

TEST(StoreCrash, KilledAtRandomMomentsEveryEndedFrameIsWholeOnTheDisk) {
    std::mt19937 random(20261224);
    for (int round = 0; round < 25; ++round) {
        testing_support::TempDir dir;
        const int ended = lastReportBeforeKill(runFramesForever, dir.path(), random);

        testing_support::FakePlatform::MemoryLog log;
        platform::FilePreferences store(dir.path(), log);
        EXPECT_TRUE(store.damagedCopy().empty()) << "round " << round << ": " << log.lines.front();
        // Every key of the last ended frame, or of the one after it, never a mix of frames; before
        // the first frame ends, every key of that frame or none.
        const float landed = store.get("record0");
        EXPECT_GE(landed, static_cast<float>(ended)) << "round " << round;
        EXPECT_LE(landed, static_cast<float>(ended + 1)) << "round " << round;
        for (int k = 0; k < k_KeysPerFrame; ++k) {
            const std::string key = "record" + std::to_string(k);
            EXPECT_EQ(store.has(key), landed > 0.0f) << "round " << round << " key " << k;
            EXPECT_EQ(store.get(key), landed) << "round " << round << " key " << k;
        }
        if (landed == 0.0f) continue;
        EXPECT_EQ(store.size(), 263u + k_KeysPerFrame) << "round " << round;
    }
}
