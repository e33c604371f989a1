#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct CameraResolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

/// One camera of the device as the platform describes it.
struct CameraDeviceInfo {
    std::string name;
    bool canFocusPoint = false;
    bool isDepth = false;
    bool isFront = false;
    std::vector<CameraResolution> resolutions;
};

/// The live picture of one camera, playing from the moment it is opened.
class CameraTexture {
  public:
    virtual ~CameraTexture() = default;
    virtual void stop() = 0;
};

/// The device's cameras. A machine without any lists none and opens none.
class CameraDevices {
  public:
    virtual ~CameraDevices() = default;
    virtual std::vector<CameraDeviceInfo> devices() const = 0;
    /// The live picture of the named camera; none when there is no such camera.
    virtual std::unique_ptr<CameraTexture> open(const std::string& deviceName) = 0;
};

}  // namespace platform
