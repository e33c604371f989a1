#pragma once

#include "platform/input/acceleration_input.h"
#include "platform/pictures/assets.h"
#include "platform/audio/audio.h"
#include "platform/devices/camera_devices.h"
#include "platform/time/clock.h"
#include "platform/devices/device_requests.h"
#include "platform/screen/display.h"
#include "platform/time/frame_timing.h"
#include "platform/input/key_input.h"
#include "platform/devices/location_service.h"
#include "platform/log/log.h"
#include "platform/input/pointer_input.h"
#include "platform/store/preferences.h"
#include "platform/devices/system_language.h"
#include "platform/labels/text_labels.h"
#include "platform/devices/web_downloads.h"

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
