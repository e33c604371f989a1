#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/i_engine.h"
#include "framework/ts_sequence.h"

namespace Tessel {

class BehaviourBase;

/// What the host's frame loop waits for before its next step: the next frame's update, the end of
/// the frame just rendered (only when the loop paces frames itself), or nothing, once it has ended.
enum class LoopWait { NextUpdate, EndOfFrame, Finished };

/// The host's frame loop as a state machine. The backend starts it when the host is enabled and
/// resumes it at the point it waits for: the next frame's update, or the end of the frame just
/// rendered (only when the loop paces frames itself because vertical sync is off).
class GameLoop {
  public:
    using Wait = LoopWait;

    /// What the pacing step does for a given time left until the target, in milliseconds.
    struct PacingPlan {
        int sleepMilliseconds = 0;  ///< whole milliseconds to sleep first
        bool spin = false;          ///< then read the clock until the target is reached
        bool late = false;          ///< the frame is late: no wait, the target restarts from now
    };
    static PacingPlan PlanPacing(double remainingMilliseconds);

    static constexpr std::array<const char*, 8> k_ProfilerSampleNames = {
        "WaitForNextFrame", "Sleep",      "BusyWait",       "Tessel",
        "EngineUpdate",     "UpdateGame", "Entry.MoveNext", "DrawGame"};

    explicit GameLoop(BehaviourBase& host) : m_Host(host) {}

    /// Runs the first frame, at once, within the host's enabling.
    Wait RunFirstFrame();
    /// Runs one frame step; does nothing and finishes if the host has been disabled meanwhile.
    Wait ResumeAtNextUpdate();
    /// Runs the pacing step after the frame has been rendered.
    Wait ResumeAtEndOfFrame();

    Wait Waiting() const { return m_Wait; }
    bool EntryRunning() const { return m_EntryRunning; }
    const TsTimeStamp& TargetFrameTime() const { return m_TargetFrameTime; }
    /// The named profiler samples. There is no profiler here: they are created and never measured.
    const std::vector<std::string>& ProfilerSamples() const { return m_ProfilerSamples; }

  private:
    Wait YieldDecision();
    void PacingStep();

    BehaviourBase& m_Host;
    bool m_EntryRunning = false;
    TsTimeStamp m_TargetFrameTime;
    Wait m_Wait = Wait::Finished;
    /// The host's entry sequence, stepped once a frame while it runs.
    TsSequence m_Sequence;
    std::vector<std::string> m_ProfilerSamples;
};

}  // namespace Tessel
