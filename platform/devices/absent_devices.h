#pragma once

#include "platform/input/acceleration_input.h"
#include "platform/devices/camera_devices.h"
#include "platform/devices/location_service.h"
#include "platform/devices/web_downloads.h"

namespace platform {

// The devices a desktop or a headless run does not have: they answer as a phone without them.

class NoAccelerometer final : public AccelerationInput {
  public:
    std::size_t sampleCount() const override { return 0; }
    AccelerationSample sample(std::size_t) const override { return {}; }
};

class NoLocationService final : public LocationService {
  public:
    bool enabledByUser() const override { return false; }
    LocationServiceStatus status() const override { return LocationServiceStatus::Stopped; }
    LocationFix lastFix() const override { return {}; }
};

class NoCameras final : public CameraDevices {
  public:
    std::vector<CameraDeviceInfo> devices() const override { return {}; }
    std::unique_ptr<CameraTexture> open(const std::string&) override { return nullptr; }
};

class NoWebDownloads final : public WebDownloads {
  public:
    std::unique_ptr<WebDownload> start(const std::string&) override { return nullptr; }
};

/// All of them, for a backend to hand out.
struct AbsentDevices {
    NoAccelerometer accelerometer;
    NoLocationService location;
    NoCameras cameras;
    NoWebDownloads webDownloads;
};

}  // namespace platform
