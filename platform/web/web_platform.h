#pragma once

#include <string>

#include "platform/devices/absent_devices.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/mixed_audio.h"
#include "platform/input/frame_key_input.h"
#include "platform/input/frame_pointer_input.h"
#include "platform/time/headless_clock.h"
#include "platform/advertising/null_advertising.h"
#include "platform/labels/scene_text_labels.h"
#include "platform/services.h"
#include "platform/screen/sized_display.h"
#include "platform/time/system_clock.h"
#include "platform/web/web_assets.h"
#include "platform/web/web_key_input.h"
#include "platform/web/web_log.h"
#include "platform/web/web_pointer_input.h"
#include "platform/web/web_preferences.h"

namespace platform {

/// Every platform service of the game in a browser page. A player's page reads the wall clock,
/// the page's pointers and keys and keeps the store in the browser's storage; a test page runs as
/// the headless runner does: the clock pinned to each frame, touches set by a replay, a store in
/// memory, the log kept for the trace.
class WebPlatform {
  public:
    struct Settings {
        bool test = false;
        /// The test run's clock at frame 0.
        TimeStamp start;
        /// The device screen of a test run; a player's page has its canvas's size.
        int screenWidth = 1080;
        int screenHeight = 1920;
        Language language = Language::Other;
        /// The text of atlas.txt, empty when the page could not fetch it.
        std::string atlasManifest;
        /// The page's sounds; none when not given.
        ClipLibrary* clips = nullptr;
    };

    explicit WebPlatform(const Settings& settings);

    Services& services() { return m_Services; }
    WebLog& log() { return m_Log; }
    HeadlessClock& testClock() { return m_TestClock; }
    WebPreferences& preferences() { return m_Preferences; }
    SceneTextLabels& textLabels() { return m_TextLabels; }
    MixedAudio& audio() { return m_Audio; }
    WebPointerInput& pointerInput() { return m_PointerInput; }
    /// The touches a test run's replay sets before every frame.
    FramePointerInput& replayPointers() { return m_ReplayPointers; }
    WebKeyInput& keyInput() { return m_KeyInput; }
    AdvertisingClient& advertising() { return m_Advertising; }
    /// The canvas's drawing-buffer size, as the page last measured it.
    void setScreenSize(int width, int height) {
        m_Display.width = width;
        m_Display.height = height;
    }

  private:
    struct Timing final : FrameTiming {
        // The page's frames come with the display's refresh; the runner holds them to 60 a second.
        void setVSyncCount(int) override {}
        void setTargetFrameRate(int) override {}
    };
    struct PageRequests final : DeviceRequests {
        PageRequests(Log& target, bool testRun) : log(target), test(testRun) {}
        Log& log;
        bool test;
        void vibrate(int milliseconds) override;
        void share(const std::string& text, const std::string& link) override;
        void openAddress(const std::string& url) override;
    };
    struct FixedLanguage final : SystemLanguage {
        Language value = Language::Other;
        Language language() const override { return value; }
    };

    WebLog m_Log;
    SystemClock m_SystemClock;
    HeadlessClock m_TestClock;
    WebPreferences m_Preferences;
    WebAssets m_Assets;
    Timing m_Timing;
    SizedDisplay m_Display;
    PageRequests m_DeviceRequests;
    FixedLanguage m_Language;
    SceneTextLabels m_TextLabels{m_Log};
    MemoryClipLibrary m_NoClips;
    MixedAudio m_Audio;
    WebPointerInput m_PointerInput;
    FramePointerInput m_ReplayPointers{{.touch = true, .touchPressure = false, .multiTouch = true}};
    WebKeyInput m_KeyInput;
    FrameKeyInput m_NoKeys;
    // The game uses no accelerometer, location, camera or download: the page answers as a phone
    // without them.
    AbsentDevices m_Devices;
    NullAdvertisingClient m_Advertising{m_Log};
    Services m_Services;
};

/// The language of a browser's first preferred language tag ("ja-JP" → Japanese).
Language languageOfTag(const std::string& tag);

}  // namespace platform
