#pragma once

#include "platform/time/time_stamp.h"

namespace Tessel {

using TsTimeStamp = platform::TimeStamp;

/// The per-frame contract of every engine of the context.
class IEngine {
  public:
    virtual ~IEngine() = default;
    /// Once per frame, before any scene or game code runs, with the frame's timestamp.
    virtual void OnBeforeUpdate(const TsTimeStamp& now) = 0;
    /// Once per frame after the game has drawn (not on the first frame).
    virtual void OnAfterDraw() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Tessel
