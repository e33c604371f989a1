#include "framework/game_loop.h"

#include <algorithm>
#include <cmath>

#include "framework/behaviour_base.h"
#include "framework/ts_context.h"
#include "framework/ts_proxy.h"

namespace Tessel {

GameLoop::PacingPlan GameLoop::PlanPacing(double remaining) {
    PacingPlan plan;
    if (remaining > 0.0) {
        if (remaining > 1.0)
            plan.sleepMilliseconds = std::max(0, static_cast<int>(std::trunc(remaining - 1.0)));
        plan.spin = true;
    } else if (remaining < 0.0) {
        plan.late = true;
    }
    return plan;
}

GameLoop::Wait GameLoop::RunFirstFrame() {
    TsProxy& proxy = m_Host.Proxy();
    platform::Clock& clock = m_Host.m_Services.clock;

    if (!proxy.Context().Disposed()) proxy.EnableStep();
    proxy.OnBeforeUpdate(clock.now());
    m_Host.InitGame();
    m_Sequence = m_Host.Entry();
    proxy.UpdateCurrentScene();
    m_Host.UpdateGame();
    proxy.DrawCurrentScene();
    m_Host.DrawGame();
    // No engine's after-draw step runs on this frame, but what it saved is on the disk as it ends.
    proxy.Context().Storage().WriteFrameSaves();

    m_ProfilerSamples.assign(k_ProfilerSampleNames.begin(), k_ProfilerSampleNames.end());
    m_EntryRunning = true;
    m_TargetFrameTime = clock.now();
    return YieldDecision();
}

GameLoop::Wait GameLoop::YieldDecision() {
    if (!m_Host.Enabled()) return m_Wait = Wait::Finished;
    return m_Wait = m_Host.Proxy().VSyncEnabled() ? Wait::NextUpdate : Wait::EndOfFrame;
}

GameLoop::Wait GameLoop::ResumeAtEndOfFrame() {
    if (!m_Host.Enabled()) return m_Wait = Wait::Finished;
    PacingStep();
    return m_Wait = Wait::NextUpdate;
}

void GameLoop::PacingStep() {
    platform::Clock& clock = m_Host.m_Services.clock;
    const double interval = m_Host.Proxy().TargetFrameInterval();
    const auto intervalTicks =
        static_cast<std::int64_t>(std::llround(interval * TsTimeStamp::k_TicksPerSecond));

    m_TargetFrameTime = m_TargetFrameTime.plusTicks(intervalTicks);
    const TsTimeStamp now = clock.now();
    double remaining = static_cast<double>(m_TargetFrameTime - now) * 0.0001;
    if (remaining > interval * 1000.0) {
        // More than a whole interval to wait can only mean the wall clock was set back; waiting
        // for the old target would freeze the game for as long as the clock moved.
        m_TargetFrameTime = now.plusTicks(intervalTicks);
        remaining = interval * 1000.0;
    }

    const PacingPlan plan = PlanPacing(remaining);
    if (plan.late) {
        m_TargetFrameTime = now;
        return;
    }
    if (plan.sleepMilliseconds > 0) clock.sleepMilliseconds(plan.sleepMilliseconds);
    if (plan.spin) {
        while (clock.now() < m_TargetFrameTime) {
        }
    }
}

GameLoop::Wait GameLoop::ResumeAtNextUpdate() {
    // A disabled host's engines are gone: the frame step must not touch them.
    if (!m_Host.Enabled()) return m_Wait = Wait::Finished;
    TsProxy& proxy = m_Host.Proxy();

    proxy.OnBeforeUpdate(m_Host.m_Services.clock.now());
    proxy.UpdateCurrentScene();
    m_Host.UpdateGame();
    if (m_EntryRunning) m_EntryRunning = m_Sequence.MoveNext();
    proxy.DrawCurrentScene();
    m_Host.DrawGame();
    proxy.OnAterDraw();
    return YieldDecision();
}

}  // namespace Tessel
