#pragma once

#include <vector>

#include "framework/engine/ts_sensor_events.h"
#include "framework/i_engine.h"
#include "platform/input/acceleration_input.h"

namespace Tessel::Engine {

/// The accelerometer's readings of every frame.
class TsInputAccelerationEngine final : public IEngine {
  public:
    explicit TsInputAccelerationEngine(const platform::AccelerationInput& input);

    /// This frame's readings, oldest first.
    const std::vector<TsAccelerationEvent>& EventList() const { return m_EventList; }
    /// The latest reading of the most recent frame that had any.
    const TsAccelerationEvent& LastAccelerationEvent() const { return m_LastAccelerationEvent; }
    bool IsEnabled() const { return m_IsEnabled; }
    /// Sampling off leaves every frame's list empty and keeps the last reading.
    void SetEnabled(bool enabled) { m_IsEnabled = enabled; }

    void OnBeforeUpdate(const TsTimeStamp& now) override;
    void OnAfterDraw() override {}
    void Dispose() override;

  private:
    const platform::AccelerationInput& m_Input;
    std::vector<TsAccelerationEvent> m_EventList;
    TsAccelerationEvent m_LastAccelerationEvent;
    bool m_IsEnabled = true;
};

}  // namespace Tessel::Engine
