#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/engine/ts_camera_device.h"
#include "framework/i_engine.h"
#include "platform/devices/camera_devices.h"

namespace Tessel {
class TsContext;
}

namespace Tessel::Engine {

/// The device's cameras and the live pictures opened from them.
class TsInputCameraEngine final : public IEngine {
  public:
    explicit TsInputCameraEngine(TsContext& context);

    /// The cameras, asked of the platform the first time and kept.
    const std::vector<TsCameraDevice>& DeviceList();
    /// The live picture of the named camera, opened on the first request and kept until disposal;
    /// none when the device has no such camera.
    platform::CameraTexture* TryGetTexture(const std::string& deviceName);

    void OnBeforeUpdate(const TsTimeStamp&) override {}
    void OnAfterDraw() override {}
    /// Stops and destroys every live picture and forgets the cameras.
    void Dispose() override;

  private:
    TsContext& m_Context;
    std::vector<TsCameraDevice> m_DeviceList;
    std::map<std::string, std::unique_ptr<platform::CameraTexture>> m_TextureDict;
    const std::vector<TsCameraDevice>* m_DeviceListReadOnly = nullptr;
    bool m_IsDeviceListInitialized = false;
};

}  // namespace Tessel::Engine
