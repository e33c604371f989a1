#pragma once

#include "platform/acceleration_input.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/camera_devices.h"
#include "platform/clock.h"
#include "platform/device_requests.h"
#include "platform/display.h"
#include "platform/frame_timing.h"
#include "platform/key_input.h"
#include "platform/location_service.h"
#include "platform/log.h"
#include "platform/pointer_input.h"
#include "platform/preferences.h"
#include "platform/system_language.h"
#include "platform/text_labels.h"
#include "platform/web_downloads.h"

namespace platform {

/// Every service of the platform that the framework uses, handed to the host when it is built.
/// A backend owns the objects; they outlive the host.
struct Services {
    Clock& clock;
    Log& log;
    Preferences& preferences;
    FrameTiming& frameTiming;
    Display& display;
    /// What the game asks of the device: a vibration, a share, an address to open.
    DeviceRequests& device;
    SystemLanguage& systemLanguage;
    TextLabels& textLabels;
    Audio& audio;
    PointerInput& pointerInput;
    KeyInput& keyInput;
    AccelerationInput& acceleration;
    LocationService& location;
    CameraDevices& cameras;
    WebDownloads& webDownloads;
    /// The built-in pictures; none means every picture is missing.
    Assets* assets = nullptr;
};

}  // namespace platform
