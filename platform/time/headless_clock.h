#pragma once

#include <cstdint>

#include "platform/time/clock.h"
#include "platform/time/frame_rate.h"

namespace platform {

/// A deterministic clock for runs without a display: the runner pins it to each frame's time,
/// which is the start time plus n/k_GameFramesPerSecond s for frame n. Between pins, sleeping moves it on by the time
/// slept and every reading by one tick, so a loop that waits on the clock always gets there.
class HeadlessClock final : public Clock {
  public:
    explicit HeadlessClock(TimeStamp start) : m_Start(start), m_Current(start) {}

    /// Sets the clock to the time of frame `frame`.
    void pinFrame(int frame);
    static std::int64_t frameOffsetTicks(int frame);

    TimeStamp now() override;
    void sleepMilliseconds(int milliseconds) override;

    const TimeStamp& start() const { return m_Start; }

  private:
    TimeStamp m_Start;
    TimeStamp m_Current;
};

}  // namespace platform
