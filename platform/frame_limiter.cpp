/*
 * Paces frames against a schedule: setting a rate stores the interval and restarts the schedule,
 * and each wait holds until the planned time, then plans the next.
 */
#include "platform/frame_limiter.h"

#include <limits>

namespace platform {

void FrameLimiter::setTargetFrameRate(int framesPerSecond) {
    const bool unlimited = framesPerSecond <= 0 || framesPerSecond == std::numeric_limits<int>::max();
    m_IntervalTicks = unlimited ? 0 : TimeStamp::k_TicksPerSecond / framesPerSecond;
    m_Started = false;
}

void FrameLimiter::waitForNextFrame() {
    if (m_IntervalTicks == 0) return;
    TimeStamp now = m_Clock.now();
    if (!m_Started) {
        m_Started = true;
        m_Next = now.plusTicks(m_IntervalTicks);
        return;
    }
    // A frame early by no more than the tolerance runs at once.
    if (now.utcTicks() < m_Next.utcTicks() - k_EarlyToleranceTicks) {
        const std::int64_t remaining = m_Next - now;
        // Dropping the fraction and one more millisecond leaves a margin for oversleeping, which
        // the loop below spins away: with 16.6 ms left it sleeps 15.
        const int sleepMs = static_cast<int>(remaining / TimeStamp::k_TicksPerMillisecond) - 1;
        if (sleepMs > 0) m_Clock.sleepMilliseconds(sleepMs);
        while ((now = m_Clock.now()) < m_Next) {
        }
    }
    // Never schedule the next frame before this one began: lost time is not made up.
    m_Next = (now < m_Next ? m_Next : now).plusTicks(m_IntervalTicks);
}

}  // namespace platform
