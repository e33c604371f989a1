#include "platform/time/headless_clock.h"

namespace platform {

std::int64_t HeadlessClock::frameOffsetTicks(int frame) {
    // Rounded to the nearest tick, computed from the frame number so that no error accumulates.
    const std::int64_t scaled = static_cast<std::int64_t>(frame) * TimeStamp::k_TicksPerSecond;
    return (scaled + k_GameFramesPerSecond / 2) / k_GameFramesPerSecond;
}

void HeadlessClock::pinFrame(int frame) {
    m_Current = m_Start.plusTicks(frameOffsetTicks(frame));
}

TimeStamp HeadlessClock::now() {
    const TimeStamp reading = m_Current;
    m_Current = m_Current.plusTicks(1);
    return reading;
}

void HeadlessClock::sleepMilliseconds(int milliseconds) {
    if (milliseconds > 0) m_Current = m_Current.plusTicks(milliseconds * TimeStamp::k_TicksPerMillisecond);
}

}  // namespace platform
