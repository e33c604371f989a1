#pragma once

#include <cstdint>

#include "platform/time/time_stamp.h"

namespace platform {

/// The wall clock and the main thread's sleep.
class Clock {
  public:
    virtual ~Clock() = default;
    /// The current local time with its UTC offset.
    virtual TimeStamp now() = 0;
    /// Ticks of a clock that only moves forwards at a steady rate, from an arbitrary start: for
    /// measuring intervals, cheap to read (no time zone). A clock without one answers its UTC.
    virtual std::int64_t steadyTicks() { return now().utcTicks(); }
    /// Blocks the calling thread for whole milliseconds.
    virtual void sleepMilliseconds(int milliseconds) = 0;
    /// Blocks the calling thread until `steadyTicks()` reaches `target` (a clock that can only
    /// sleep whole milliseconds wakes up to a millisecond late).
    virtual void sleepUntilSteady(std::int64_t target) {
        const std::int64_t remaining = target - steadyTicks();
        if (remaining <= 0) return;
        const std::int64_t ms = TimeStamp::k_TicksPerMillisecond;
        sleepMilliseconds(static_cast<int>((remaining + ms - 1) / ms));
    }
};

}  // namespace platform
