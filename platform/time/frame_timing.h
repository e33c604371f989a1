#pragma once

namespace platform {

/// The host's own frame-rate settings: whether presenting waits for the display's vertical sync,
/// and the rate the host aims at (the frame loop paces itself when vertical sync is off).
class FrameTiming {
  public:
    virtual ~FrameTiming() = default;
    /// 1: present on every vertical blank; 0: present at once.
    virtual void setVSyncCount(int count) = 0;
    virtual void setTargetFrameRate(int framesPerSecond) = 0;
};

}  // namespace platform
