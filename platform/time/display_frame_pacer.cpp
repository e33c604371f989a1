#include "platform/time/display_frame_pacer.h"

#include <algorithm>

namespace platform {

bool DisplayFramePacer::due(double now) {
    if (m_Last >= 0.0) {
        const double elapsed = std::max(0.0, now - m_Last);
        // A stall (a hidden page, a long pause of the browser) is not caught up on: the game
        // goes on from where it was, as after a minimised window.
        m_Owed = elapsed > k_StallMilliseconds ? k_FrameMilliseconds : m_Owed + elapsed;
    }
    m_Last = now;
    if (m_Owed < k_FrameMilliseconds - k_EarlyMilliseconds) return false;
    m_Owed = std::min(m_Owed - k_FrameMilliseconds, k_FrameMilliseconds);
    return true;
}

void DisplayFramePacer::restart() {
    m_Owed = k_FrameMilliseconds;
    m_Last = -1.0;
}

}  // namespace platform
