#pragma once

#include "framework/engine/ts_sensor_events.h"
#include "framework/i_engine.h"
#include "platform/devices/location_service.h"

namespace Tessel {
class TsContext;
}

namespace Tessel::Engine {

/// The location service's fixes while it runs; a fix is reported in the frame it first appears.
class TsInputGeolocationEngine final : public IEngine {
  public:
    explicit TsInputGeolocationEngine(TsContext& context);

    bool DidUpdateThisFrame() const { return m_DidUpdateThisFrame; }
    const TsGeolocationEvent& LastEvent() const { return m_LastEvent; }
    /// The service's status as last read; stopped until the user enables location services.
    platform::LocationServiceStatus Status() const { return m_Status; }

    void OnBeforeUpdate(const TsTimeStamp& now) override;
    void OnAfterDraw() override {}
    void Dispose() override {}

  private:
    [[maybe_unused]] TsContext& m_Context;
    platform::LocationService& m_Service;
    bool m_DidUpdateThisFrame = false;
    TsGeolocationEvent m_LastEvent = TsGeolocationEvent::Null;
    platform::LocationServiceStatus m_Status = platform::LocationServiceStatus::Stopped;
};

}  // namespace Tessel::Engine
