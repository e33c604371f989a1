#pragma once

#include "platform/time/frame_rate.h"

namespace platform {

/// Decides on which of the display's frames the game (k_GameFramesPerSecond) runs a frame, for a backend whose frames
/// come with the display's refresh (a browser's requestAnimationFrame): every display frame at
/// 60 Hz, every other one at 120 Hz, two of three at 90 Hz; never more than one game frame per
/// display frame, and a stall without display frames (a hidden page) is not caught up on.
class DisplayFramePacer {
  public:
    static constexpr double k_FrameMilliseconds = k_GameFrameMilliseconds;
    /// A display frame this early still counts as due: a 60 Hz display's frames jitter around
    /// 16.7 ms, and without it some of them would be skipped.
    static constexpr double k_EarlyMilliseconds = 2.0;
    /// A gap between display frames this long is a stall, not a slow display.
    static constexpr double k_StallMilliseconds = 3.0 * k_FrameMilliseconds;

    /// Whether the display frame shown at `now` milliseconds runs a game frame.
    bool due(double now);
    /// Starts afresh: the next display frame runs a game frame.
    void restart();

  private:
    double m_Owed = k_FrameMilliseconds;
    double m_Last = -1.0;
};

}  // namespace platform
