#pragma once

#include "platform/time/clock.h"
#include "platform/time/time_stamp.h"

namespace platform {

/// The real wall clock of the machine, in the process's local time zone.
class SystemClock final : public Clock {
  public:
    TimeStamp now() override;
    /// CLOCK_MONOTONIC.
    std::int64_t steadyTicks() override;
    void sleepMilliseconds(int milliseconds) override;
    /// An absolute sleep on CLOCK_MONOTONIC: no rounding, and a wake-up late only by the timer's
    /// slack, whatever the thread did before it slept.
    void sleepUntilSteady(std::int64_t target) override;
};

/// A local time given by its calendar fields, with the offset the process's time zone has then.
TimeStamp localStampOf(const CalendarFields& fields);

}  // namespace platform
