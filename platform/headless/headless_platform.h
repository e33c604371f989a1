#pragma once

#include <filesystem>
#include <memory>

#include "platform/devices/absent_devices.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/mixed_audio.h"
#include "platform/pictures/file_assets.h"
#include "platform/store/file_preferences.h"
#include "platform/input/frame_key_input.h"
#include "platform/input/frame_pointer_input.h"
#include "platform/headless/recording_log.h"
#include "platform/time/headless_clock.h"
#include "platform/advertising/null_advertising.h"
#include "platform/labels/scene_text_labels.h"
#include "platform/services.h"
#include "platform/screen/sized_display.h"

namespace platform {

/// Every platform service for a run without window or audio device, each call recorded or
/// answered from the run's settings.
class HeadlessPlatform {
  public:
    struct Settings {
        TimeStamp start;
        int screenWidth = 1080;
        int screenHeight = 1920;
        Language language = Language::Other;
        std::filesystem::path dataDirectory;
        /// Where the sound clips are.
        std::filesystem::path soundDirectory;
    };

    explicit HeadlessPlatform(const Settings& settings);
    ~HeadlessPlatform();

    Services& services() { return m_Services; }
    HeadlessClock& clock() { return m_Clock; }
    RecordingLog& log() { return m_Log; }
    FilePreferences& preferences() { return *m_Preferences; }
    FileAssets& assets() { return m_Assets; }
    /// The scene's labels; drawn only when a screenshot is taken.
    SceneTextLabels& textLabels() { return m_TextLabels; }
    /// The mix, rendered by the runner: 800 frames after every game frame.
    MixedAudio& audio() { return m_Audio; }
    /// Touches, as a phone reports them; a replay sets them before every frame.
    FramePointerInput& pointerInput() { return m_PointerInput; }
    /// Takes every banner request and shows nothing; it says so once in the log.
    AdvertisingClient& advertising() { return m_Advertising; }

    int vSyncCount() const { return m_Timing.vSyncCount; }
    int targetFrameRate() const { return m_Timing.targetFrameRate; }

  private:
    struct Timing final : FrameTiming {
        int vSyncCount = 1;
        int targetFrameRate = k_GameFramesPerSecond;
        void setVSyncCount(int count) override { vSyncCount = count; }
        void setTargetFrameRate(int rate) override { targetFrameRate = rate; }
    };
    // No device: nothing vibrates and nothing is shared; an address is only named in the log,
    // which the trace keeps.
    struct LoggedRequests final : DeviceRequests {
        explicit LoggedRequests(Log& target) : log(target) {}
        Log& log;
        void openAddress(const std::string& url) override { log.info("open URL: " + url); }
    };
    struct FixedLanguage final : SystemLanguage {
        Language value = Language::Other;
        Language language() const override { return value; }
    };

    HeadlessClock m_Clock;
    RecordingLog m_Log;
    FileAssets m_Assets{m_Log};
    std::unique_ptr<FilePreferences> m_Preferences;
    Timing m_Timing;
    SizedDisplay m_Display;
    LoggedRequests m_DeviceRequests{m_Log};
    FixedLanguage m_Language;
    SceneTextLabels m_TextLabels{m_Log};
    WavClipDirectory m_Clips;
    MixedAudio m_Audio{m_Clips};
    FramePointerInput m_PointerInput{{.touch = true, .touchPressure = false, .multiTouch = true}};
    NullAdvertisingClient m_Advertising{m_Log};
    // A replay holds no keys, and a headless run has no sensors, cameras or network.
    FrameKeyInput m_KeyInput;
    AbsentDevices m_Devices;
    Services m_Services;
};

}  // namespace platform
