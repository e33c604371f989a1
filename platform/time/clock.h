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
};

}  // namespace platform
