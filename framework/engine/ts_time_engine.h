#pragma once

#include <cstdint>

#include "framework/i_engine.h"
#include "framework/i_tessel.h"
#include "platform/time/clock.h"
#include "platform/time/frame_timing.h"
#include "platform/log/log.h"

namespace Tessel::Engine {

/// The framework's clock: takes each frame's timestamp before every other engine and derives the
/// frame number and the times since startup and since the previous frame. Holds the frame-pacing
/// settings that the frame loop obeys and passes them on to the host.
class TsTimeEngine final : public ITime, public IEngine {
  public:
    /// 1970-01-01 00:00:00 local time.
    static TsTimeStamp k_UnixZero(const TsTimeStamp& anyLocalStamp) { return {0, anyLocalStamp.offsetTicks}; }

    static constexpr const char* k_NonPositiveIntervalError = "targetDeltaTime に 0 以下の値は指定できません";

    TsTimeEngine(platform::Clock& clock, platform::FrameTiming& frameTiming, platform::Log& log);

    int CurrentFrame() const { return m_FrameCount; }
    const TsTimeStamp& CurrentTime() const { return m_CurrentTime; }
    double TargetFrameInterval() const { return m_TargetFrameInterval; }
    int TargetFrameRate() const { return static_cast<int>(1.0 / m_TargetFrameInterval); }
    float TimeSinceStartup() const override { return m_SinceStartup; }
    float TimeSincePreviousFrame() const { return m_SincePrevFrame; }
    bool VSyncEnabled() const { return m_VSyncEnabled; }

    void SetFrameInterval(double targetDeltaTime, bool vSyncEnabled);
    void SetFrameRate(int targetFrameRate, bool vSyncEnabled);

    void OnBeforeUpdate(const TsTimeStamp& now) override;
    void OnAfterDraw() override {}
    void Dispose() override {}

  private:
    platform::FrameTiming& m_FrameTiming;
    platform::Log& m_Log;

    TsTimeStamp m_CurrentTime;
    int m_FrameCount = 0;
    float m_SincePrevFrame = 0.0f;
    float m_SinceStartup = 0.0f;
    TsTimeStamp m_StartupTime;
    double m_TargetFrameInterval = 0.0;
    bool m_VSyncEnabled = true;
};

}  // namespace Tessel::Engine
