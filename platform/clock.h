#pragma once

#include "platform/time_stamp.h"

namespace platform {

/// The wall clock and the main thread's sleep.
class Clock {
  public:
    virtual ~Clock() = default;
    /// The current local time with its UTC offset.
    virtual TimeStamp now() = 0;
    /// Blocks the calling thread for whole milliseconds.
    virtual void sleepMilliseconds(int milliseconds) = 0;
};

}  // namespace platform
