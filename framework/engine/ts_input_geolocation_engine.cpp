#include "framework/engine/ts_input_geolocation_engine.h"

#include <cmath>

#include "framework/ts_context.h"

namespace Tessel::Engine {

TsInputGeolocationEngine::TsInputGeolocationEngine(TsContext& context)
    : m_Context(context), m_Service(context.Platform().location) {}

void TsInputGeolocationEngine::OnBeforeUpdate(const TsTimeStamp&) {
    m_DidUpdateThisFrame = false;
    if (!m_Service.enabledByUser()) return;
    m_Status = m_Service.status();
    if (m_Status != platform::LocationServiceStatus::Running) return;

    const platform::LocationFix fix = m_Service.lastFix();
    // A fix without a time cannot be told from the last one.
    if (!std::isfinite(fix.timestamp)) return;
    TsGeolocationEvent e;
    e.AccuracyHorizontal = fix.horizontalAccuracy;
    e.AccuracyVertical = fix.verticalAccuracy;
    e.Altitude = fix.altitude;
    e.Latitude = fix.latitude;
    e.Longitude = fix.longitude;
    e.Time = TsGeolocationEvent::EpocTime.plusTicks(static_cast<std::int64_t>(
        std::llround(fix.timestamp * static_cast<double>(TsTimeStamp::k_TicksPerSecond))));
    // The service repeats its last fix every frame; only a new one counts.
    if (e.Time != m_LastEvent.Time) {
        m_LastEvent = e;
        m_DidUpdateThisFrame = true;
    }
}

}  // namespace Tessel::Engine
