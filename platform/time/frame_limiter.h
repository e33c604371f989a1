#pragma once

#include <cstdint>

#include "platform/time/clock.h"

namespace platform {

/// Holds presented frames to at most the host's target frame rate.
///
/// The game counts time in frames, so it must not run faster where vertical sync does not wait
/// (a virtual display, a driver that ignores it) or waits for a display faster than 60 Hz. Where
/// vertical sync already paces at the target rate, frames arrive on time and the limiter never
/// waits: it only holds a frame that comes clearly early.
class FrameLimiter {
  public:
    static constexpr std::int64_t k_EarlyToleranceTicks = 2 * TimeStamp::k_TicksPerMillisecond;
    /// A frame that begins later than its moment by less than this keeps the schedule (a sleep
    /// wakes up a little late): the next is due one interval after the moment, not after the late
    /// start, so that the wake-ups do not add up to a slower game. Later than that, the frame was
    /// held up (a busy machine): the schedule starts again from it, as for a lost frame.
    static constexpr std::int64_t k_LateToleranceTicks = TimeStamp::k_TicksPerMillisecond;

    explicit FrameLimiter(Clock& clock) : m_Clock(clock) {}

    /// 0 or less, or the largest int, means unlimited.
    void setTargetFrameRate(int framesPerSecond);
    /// Called once a frame has been presented; returns when the next frame may begin. An early
    /// frame sleeps to that moment (an absolute deadline on the steady clock): nothing spins.
    void waitForNextFrame();

  private:
    Clock& m_Clock;
    std::int64_t m_IntervalTicks = 0;
    std::int64_t m_Next = 0;  // steady ticks
    bool m_Started = false;
};

}  // namespace platform
