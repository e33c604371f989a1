/*
 * Drives the engine's frame clock against a fake platform whose clock, timing and log the tests
 * set and read. The engine cases pass time stamps to OnBeforeUpdate and read back the frame count
 * and seconds, or set a frame interval and look at what reached the platform's timing. One case
 * runs a whole game to check its calendar fields within a frame, and the last suite turns dates
 * into ticks and back. Each test builds its own FakePlatform, so no order between them matters.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <limits>

#include "framework/behaviour_base.h"
#include "framework/engine/ts_time_engine.h"
#include "platform/time/frame_rate.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_game.h"

using Tessel::Engine::TsTimeEngine;
using testing_support::FakePlatform;

namespace {

constexpr std::int64_t k_Second = platform::TimeStamp::k_TicksPerSecond;

}  // namespace

TEST(TimeEngine, StartsAtFrameZeroWithSixtyFramesAndVSync) {
    FakePlatform platform;
    TsTimeEngine time(platform.clock, platform.timing, platform.log);
    EXPECT_EQ(time.CurrentFrame(), 0);
    EXPECT_EQ(time.TimeSinceStartup(), 0.0f);
    // No setter has been called, so these are the values that construction alone leaves.
    EXPECT_EQ(time.TargetFrameInterval(), 1.0 / 60.0);
    EXPECT_EQ(time.TargetFrameRate(), 60);
    EXPECT_TRUE(time.VSyncEnabled());
    EXPECT_EQ(platform.timing.vSyncCount, 1);
    EXPECT_EQ(platform.timing.targetFrameRate, platform::k_GameFramesPerSecond);
}

TEST(TimeEngine, EachFrameTakesItsStampAndCountsIt) {
    FakePlatform platform;
    platform.clock.current = {100 * k_Second, 9 * 3600 * k_Second};
    TsTimeEngine time(platform.clock, platform.timing, platform.log);
    time.OnBeforeUpdate(platform.clock.current.plusTicks(k_Second / 4));
    EXPECT_EQ(time.CurrentFrame(), 1);
    EXPECT_FLOAT_EQ(time.TimeSinceStartup(), 0.25f);
    EXPECT_FLOAT_EQ(time.TimeSincePreviousFrame(), 0.25f);
    // Both stamps are counted from the same start, at 0.25 and 1 second, so the second frame comes
    // 0.75 seconds after the first.
    time.OnBeforeUpdate(platform.clock.current.plusTicks(k_Second));
    EXPECT_EQ(time.CurrentFrame(), 2);
    EXPECT_FLOAT_EQ(time.TimeSinceStartup(), 1.0f);
    EXPECT_FLOAT_EQ(time.TimeSincePreviousFrame(), 0.75f);
}

TEST(TimeEngine, DifferencesIgnoreAChangeOfTheUtcOffset) {
    FakePlatform platform;
    platform.clock.current = {0, 0};
    TsTimeEngine time(platform.clock, platform.timing, platform.log);
    // One second later, but the local clock went forward an hour (daylight saving).
    time.OnBeforeUpdate({3601 * k_Second, 3600 * k_Second});
    EXPECT_FLOAT_EQ(time.TimeSinceStartup(), 1.0f);
}

struct IntervalCase {
    double interval;
    bool vSync;
};

class RefusedIntervalTest : public ::testing::TestWithParam<IntervalCase> {};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const IntervalCase& d, std::ostream* os) {
    *os << "interval " << d.interval << (d.vSync ? " with vsync" : "");
}

TEST_P(RefusedIntervalTest, IsLoggedAndChangesNothing) {
    FakePlatform platform;
    TsTimeEngine time(platform.clock, platform.timing, platform.log);
    // Drops anything logged during construction, so the single line expected below belongs to the
    // refused call.
    platform.log.lines.clear();
    time.SetFrameInterval(GetParam().interval, GetParam().vSync);
    ASSERT_EQ(platform.log.lines.size(), 1u);
    EXPECT_EQ(platform.log.lines[0].rfind("error: ", 0), 0u);
    EXPECT_EQ(time.TargetFrameInterval(), 1.0 / 60.0);
    // The engine starts with vsync on, so the rows that ask for it off would show a call that was
    // refused but partly applied.
    EXPECT_TRUE(time.VSyncEnabled());
}

// NaN needs its own row because every ordered comparison with it is false, so a check for zero or
// less would let it through.
INSTANTIATE_TEST_SUITE_P(Intervals, RefusedIntervalTest,
                         ::testing::Values(IntervalCase{0.0, false}, IntervalCase{-1.0, true},
                                           IntervalCase{std::numeric_limits<double>::infinity(), false},
                                           IntervalCase{std::numeric_limits<double>::quiet_NaN(), false}));

TEST(TimeEngine, NonPositiveIntervalErrorUsesTheFrameworkMessage) {
    FakePlatform platform;
    TsTimeEngine time(platform.clock, platform.timing, platform.log);
    time.SetFrameInterval(0.0, false);
    EXPECT_EQ(platform.log.lines.back(), std::string("error: ") + TsTimeEngine::k_NonPositiveIntervalError);
}

TEST(TimeEngine, FrameRateWithoutVSyncLeavesTheHostUnlimited) {
    FakePlatform platform;
    TsTimeEngine time(platform.clock, platform.timing, platform.log);
    time.SetFrameRate(30, false);
    EXPECT_DOUBLE_EQ(time.TargetFrameInterval(), 1.0 / 30.0);
    EXPECT_EQ(platform.timing.vSyncCount, 0);
    // With vsync off the engine still reports its 1/30 second interval, but the platform gets the
    // largest int as its rate, which is no limit in practice. With vsync on the platform gets the
    // real rate, 30.
    EXPECT_EQ(platform.timing.targetFrameRate, std::numeric_limits<int>::max());
    time.SetFrameRate(30, true);
    EXPECT_EQ(platform.timing.vSyncCount, 1);
    EXPECT_EQ(platform.timing.targetFrameRate, 30);
    // The rate is a whole number: 1 / 0.03 is 33.3, reported as 33.
    time.SetFrameInterval(0.03, true);
    EXPECT_EQ(time.TargetFrameRate(), 33);
}

TEST(TimeEngine, CalendarFieldsStayFixedForTheWholeFrame) {
    FakePlatform platform;
    platform.clock.current = {platform::localTicksOf({2026, 12, 22, 23, 59, 59}), 0};
    platform.clock.ticksPerReading = k_Second / 2;
    testing_support::RecordingGame game(platform.services);
    game.Create();
    // Enabling the game runs its first frame, whose stamp the calendar fields then come from.
    game.Enable();
    auto& ts = game.services();
    const int first = ts.CurrentSecond();
    // Five seconds on, a fresh reading of the clock would show another second, so an unchanged
    // value proves that the field comes from the frame's stamp.
    platform.clock.current = platform.clock.current.plusTicks(5 * k_Second);
    EXPECT_EQ(ts.CurrentSecond(), first);
    EXPECT_EQ(ts.CurrentYear(), 2026);
}

struct CalendarCase {
    platform::CalendarFields fields;
};

class CalendarTest : public ::testing::TestWithParam<CalendarCase> {};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const CalendarCase& d, std::ostream* os) {
    *os << d.fields.year << "-" << d.fields.month << "-" << d.fields.day << " " << d.fields.hour << ":"
        << d.fields.minute << ":" << d.fields.second;
}

TEST_P(CalendarTest, LocalTicksAndCalendarFieldsRoundTrip) {
    const auto f = GetParam().fields;
    // The offset is 0, so the local ticks go through the conversion unshifted.
    const auto back = platform::calendarOf({platform::localTicksOf(f), 0});
    EXPECT_EQ(back.year, f.year);
    EXPECT_EQ(back.month, f.month);
    EXPECT_EQ(back.day, f.day);
    EXPECT_EQ(back.hour, f.hour);
    EXPECT_EQ(back.minute, f.minute);
    EXPECT_EQ(back.second, f.second);
}

// The dates sit at the edges of the calendar: a leap day, the last second of the leap year 2000,
// the second just before 1970 begins, and 1 March 2100, which follows 28 February because 2100 is
// not a leap year.
INSTANTIATE_TEST_SUITE_P(Dates, CalendarTest,
                         ::testing::Values(CalendarCase{{1970, 1, 1, 0, 0, 0}},
                                           CalendarCase{{2024, 2, 29, 12, 30, 5}},
                                           CalendarCase{{2000, 12, 31, 23, 59, 59}},
                                           CalendarCase{{1969, 12, 31, 23, 59, 59}},
                                           CalendarCase{{2100, 3, 1, 0, 0, 1}}));
