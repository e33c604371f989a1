#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/time/frame_limiter.h"
#include "tests/support/fake_platform.h"

namespace {

constexpr std::int64_t k_Ms = platform::TimeStamp::k_TicksPerMillisecond;

}  // namespace

TEST(FrameLimiter, HoldsEarlyFramesToTheTargetRate) {
    testing_support::FakePlatform::ManualClock clock;
    clock.ticksPerReading = 1;
    platform::FrameLimiter limiter(clock);
    limiter.setTargetFrameRate(60);
    limiter.waitForNextFrame();
    const auto first = clock.current;
    clock.current = clock.current.plusTicks(1 * k_Ms);  // a present that did not wait
    limiter.waitForNextFrame();
    EXPECT_GE(clock.current - first, 166'666);
    EXPECT_LT(clock.current - first, 166'666 + 1000);
    // Slept, never spun: one sleep to the moment, and only a reading after it.
    ASSERT_EQ(clock.sleepsUntil.size(), 1u);
    EXPECT_NEAR(static_cast<double>(clock.sleepsUntil[0]), static_cast<double>(first.utcTicks() + 166'666),
                1.0);
    EXPECT_TRUE(clock.sleeps.empty());
}

TEST(FrameLimiter, WakingUpLateDoesNotSlowTheGame) {
    // Every sleep ends 0.1 ms late, as a timer's slack makes it; a frame that never waits to be
    // presented is held each time. After 600 frames the schedule is where 600 intervals put it.
    testing_support::FakePlatform::ManualClock clock;
    clock.wakeUpLateTicks = k_Ms / 10;
    platform::FrameLimiter limiter(clock);
    limiter.setTargetFrameRate(60);
    limiter.waitForNextFrame();
    const std::int64_t start = clock.current.utcTicks();
    for (int frame = 1; frame <= 600; ++frame)
        limiter.waitForNextFrame();
    EXPECT_EQ(clock.sleepsUntil.back(), start + 600 * 166'666);
    EXPECT_LT(clock.current.utcTicks() - start, 10 * 1000 * k_Ms + k_Ms);
}

TEST(FrameLimiter, FramesThatArriveOnTimeOrLateAreNeverHeld) {
    testing_support::FakePlatform::ManualClock clock;
    platform::FrameLimiter limiter(clock);
    limiter.setTargetFrameRate(60);
    limiter.waitForNextFrame();
    for (const std::int64_t ms : {16, 17, 15, 40, 16}) {
        clock.current = clock.current.plusTicks(ms * k_Ms);
        limiter.waitForNextFrame();
    }
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_TRUE(clock.sleepsUntil.empty());
}

TEST(FrameLimiter, UnlimitedNeverWaits) {
    testing_support::FakePlatform::ManualClock clock;
    platform::FrameLimiter limiter(clock);
    limiter.setTargetFrameRate(std::numeric_limits<int>::max());
    for (int i = 0; i < 3; ++i)
        limiter.waitForNextFrame();
    EXPECT_TRUE(clock.sleeps.empty());
}

TEST(FrameLimiter, PacesOnTheSteadyClockNotTheWallClock) {
    // A wall clock set back an hour in the middle of a frame: the steady clock moves on.
    struct SetBackClock final : platform::Clock {
        platform::TimeStamp wall{};
        std::int64_t steady = 0;
        std::vector<int> sleeps;
        platform::TimeStamp now() override { return wall; }
        std::int64_t steadyTicks() override { return steady += 1; }
        void sleepMilliseconds(int ms) override {
            sleeps.push_back(ms);
            steady += ms * k_Ms;
        }
        void sleepUntilSteady(std::int64_t target) override {
            sleeps.push_back(static_cast<int>((target - steady) / k_Ms));
            steady = target;
        }
    } clock;
    platform::FrameLimiter limiter(clock);
    limiter.setTargetFrameRate(60);
    limiter.waitForNextFrame();
    clock.wall = clock.wall.plusTicks(-3600 * 1000 * k_Ms);
    clock.steady += 17 * k_Ms;
    limiter.waitForNextFrame();
    EXPECT_TRUE(clock.sleeps.empty());
    clock.steady += 1 * k_Ms;  // an early frame is still held, to the interval
    limiter.waitForNextFrame();
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_LE(clock.sleeps[0], 16);
}
