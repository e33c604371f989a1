#pragma once

#include "platform/services_builder.h"

namespace platform {

/// A builder holding the parts every backend (and the tests' and benchmarks' stand-in hosts) gives
/// the same way: its log and saved settings, frame timing, screen, device requests, language, text
/// labels, sound and built-in pictures (none by default), and no sensors, cameras or downloads. The
/// backend adds its clock and its inputs, which differ per host.
inline ServicesBuilder hostServices(Log& log, Preferences& preferences, FrameTiming& frameTiming,
                                    Display& display, DeviceRequests& device, SystemLanguage& language,
                                    TextLabels& textLabels, Audio& audio, AbsentDevices& devices,
                                    Assets* assets = nullptr) {
    ServicesBuilder builder;
    builder.log(log)
        .preferences(preferences)
        .frameTiming(frameTiming)
        .display(display)
        .device(device)
        .systemLanguage(language)
        .textLabels(textLabels)
        .audio(audio)
        .absentDevices(devices)
        .assets(assets);
    return builder;
}

}  // namespace platform
