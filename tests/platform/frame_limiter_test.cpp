#include <gtest/gtest.h>

#include <limits>

#include "platform/frame_limiter.h"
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
