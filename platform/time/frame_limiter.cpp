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
    // The steady clock: the spin reads it hundreds of times a frame, and a change of the wall
    // clock must not hold a frame.
    std::int64_t now = m_Clock.steadyTicks();
    if (!m_Started) {
        m_Started = true;
        m_Next = now + m_IntervalTicks;
        return;
    }
    if (now < m_Next - k_EarlyToleranceTicks) {
        const std::int64_t remaining = m_Next - now;
        const int sleepMs = static_cast<int>(remaining / TimeStamp::k_TicksPerMillisecond) - 1;
        if (sleepMs > 0) m_Clock.sleepMilliseconds(sleepMs);
        while ((now = m_Clock.steadyTicks()) < m_Next) {
        }
    }
    // Never schedule the next frame before this one began: lost time is not made up.
    m_Next = (now < m_Next ? m_Next : now) + m_IntervalTicks;
}

}  // namespace platform
