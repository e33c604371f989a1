/*
 * Derives each frame's number and times from the timestamp it is handed, and keeps the pacing
 * settings. The constructor reads the clock once as the startup time; after that OnBeforeUpdate
 * moves time on, once per frame. A refused interval is logged and leaves the earlier settings in
 * force.
 */
#include "framework/engine/ts_time_engine.h"

#include <cmath>
#include <limits>

#include "platform/time/frame_rate.h"

namespace Tessel::Engine {
namespace {

float secondsBetween(const TsTimeStamp& later, const TsTimeStamp& earlier) {
    return static_cast<float>(static_cast<double>(later - earlier) / platform::TimeStamp::k_TicksPerSecond);
}

}  // namespace

TsTimeEngine::TsTimeEngine(platform::Clock& clock, platform::FrameTiming& frameTiming, platform::Log& log)
    : m_FrameTiming(frameTiming), m_Log(log) {
    m_StartupTime = clock.now();
    // Makes the first frame's time since the previous frame count from startup.
    m_CurrentTime = m_StartupTime;
    SetFrameInterval(platform::k_GameFrameSeconds, true);
}

void TsTimeEngine::SetFrameInterval(double targetDeltaTime, bool vSyncEnabled) {
    if (targetDeltaTime <= 0.0) {
        m_Log.error(k_NonPositiveIntervalError);
        return;
    }
    if (!std::isfinite(targetDeltaTime)) {
        // The loop cannot pace to an infinite or undefined interval, so it is refused like a
        // non-positive one.
        m_Log.error("targetDeltaTime must be a finite number of seconds");
        return;
    }
    m_VSyncEnabled = vSyncEnabled;
    // Must precede the TargetFrameRate call below, which divides 1 by this field: 0.25 s gives 4.
    m_TargetFrameInterval = targetDeltaTime;
    m_FrameTiming.setVSyncCount(vSyncEnabled ? 1 : 0);
    m_FrameTiming.setTargetFrameRate(vSyncEnabled ? TargetFrameRate() : std::numeric_limits<int>::max());
}

void TsTimeEngine::SetFrameRate(int targetFrameRate, bool vSyncEnabled) {
    // A rate of 0 becomes infinity and is refused as not finite; a negative rate gives a negative
    // interval, also refused.
    SetFrameInterval(1.0 / static_cast<double>(targetFrameRate), vSyncEnabled);
}

void TsTimeEngine::OnBeforeUpdate(const TsTimeStamp& now) {
    // Kept before the overwrite: with startup at 0 s and frames at 0.5 s and 0.75 s, the second
    // gets 0.75 since startup and 0.25 since the previous frame.
    const TsTimeStamp previous = m_CurrentTime;
    m_CurrentTime = now;
    m_SinceStartup = secondsBetween(m_CurrentTime, m_StartupTime);
    m_SincePrevFrame = secondsBetween(m_CurrentTime, previous);
    ++m_FrameCount;
}

}  // namespace Tessel::Engine
