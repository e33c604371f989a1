#include "platform/time/frame_limiter.h"

#include <limits>

namespace platform {

void FrameLimiter::setTargetFrameRate(int framesPerSecond) {
    const bool unlimited = framesPerSecond <= 0 || framesPerSecond == std::numeric_limits<int>::max();
    m_IntervalTicks = unlimited ? 0 : TimeStamp::k_TicksPerSecond / framesPerSecond;
    m_Started = false;
}

void FrameLimiter::waitForNextFrame() {
    if (m_IntervalTicks == 0) return;
    // The steady clock: a change of the wall clock must not hold a frame.
    std::int64_t now = m_Clock.steadyTicks();
    if (!m_Started) {
        m_Started = true;
        m_Next = now + m_IntervalTicks;
        return;
    }
    if (now < m_Next - k_EarlyToleranceTicks) {
        m_Clock.sleepUntilSteady(m_Next);
        now = m_Clock.steadyTicks();
    }
    // Lost time is not made up: a frame clearly late starts the schedule again from now.
    m_Next = (now < m_Next + k_LateToleranceTicks ? m_Next : now) + m_IntervalTicks;
}

}  // namespace platform
