#pragma once

#include "platform/clock.h"

namespace platform {

/// The real wall clock of the machine, in the process's local time zone.
class SystemClock final : public Clock {
  public:
    TimeStamp now() override;
    void sleepMilliseconds(int milliseconds) override;
};

}  // namespace platform
