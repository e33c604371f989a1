/*
 * Lists the device's cameras and opens their live pictures on demand, keeping both until disposal.
 * Callers get a reference to the list and raw pointers to pictures that the engine owns, so
 * neither may be used after Dispose; a later request starts over with the platform.
 */
#include "framework/engine/ts_input_camera_engine.h"

#include "framework/ts_context.h"

namespace Tessel::Engine {

TsInputCameraEngine::TsInputCameraEngine(TsContext& context) : m_Context(context) {}

const std::vector<TsCameraDevice>& TsInputCameraEngine::DeviceList() {
    if (!m_IsDeviceListInitialized) {
        for (const platform::CameraDeviceInfo& info : m_Context.Platform().cameras.devices()) {
            TsCameraDevice device;
            device.CanFocusPoint = info.canFocusPoint;
            device.DeviceName = info.name;
            device.IsDepth = info.isDepth;
            device.IsFront = info.isFront;
            for (const platform::CameraResolution& r : info.resolutions)
                device.Resolutions.push_back({r.refreshRate, {r.width, r.height}});
            m_DeviceList.push_back(std::move(device));
        }
        m_DeviceListReadOnly = &m_DeviceList;
        m_IsDeviceListInitialized = true;
    }
    return *m_DeviceListReadOnly;
}

platform::CameraTexture* TsInputCameraEngine::TryGetTexture(const std::string& deviceName) {
    const auto found = m_TextureDict.find(deviceName);
    if (found != m_TextureDict.end()) return found->second.get();
    std::unique_ptr<platform::CameraTexture> texture = m_Context.Platform().cameras.open(deviceName);
    // A failed open is not stored, so the next request for the same name tries the platform again.
    if (!texture) return nullptr;
    return m_TextureDict.emplace(deviceName, std::move(texture)).first->second.get();
}

void TsInputCameraEngine::Dispose() {
    // The map owns the pictures, so they have to be stopped before clear() destroys them.
    for (auto& [name, texture] : m_TextureDict)
        texture->stop();
    m_TextureDict.clear();
    m_DeviceListReadOnly = nullptr;
    m_DeviceList.clear();
    // Asked again, the list would reflect the cameras as they are then.
    m_IsDeviceListInitialized = false;
}

}  // namespace Tessel::Engine
