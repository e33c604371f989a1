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
