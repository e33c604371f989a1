/*
 * Copies the platform's accelerometer samples into a list of events once per frame, before the
 * update. The list is rebuilt from empty each time, so readings have to be used within their own
 * frame.
 */
#include "framework/engine/ts_input_acceleration_engine.h"

namespace Tessel::Engine {

TsInputAccelerationEngine::TsInputAccelerationEngine(const platform::AccelerationInput& input)
    : m_Input(input) {}

void TsInputAccelerationEngine::OnBeforeUpdate(const TsTimeStamp&) {
    // Cleared ahead of the enabled check, so switching sampling off cannot leave stale readings
    // behind.
    m_EventList.clear();
    if (!m_IsEnabled) return;
    const std::size_t count = m_Input.sampleCount();
    for (std::size_t i = 0; i < count; ++i) {
        const platform::AccelerationSample s = m_Input.sample(i);
        m_EventList.push_back(TsAccelerationEvent::FromRaw({s.x, s.y, s.z}, s.deltaTime));
    }
    if (!m_EventList.empty()) m_LastAccelerationEvent = m_EventList.back();
}

void TsInputAccelerationEngine::Dispose() {
    m_EventList.clear();
    m_EventList.shrink_to_fit();
}

}  // namespace Tessel::Engine
