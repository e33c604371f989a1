#pragma once

#include <filesystem>
#include <memory>

#include "platform/devices/absent_devices.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/mixed_audio.h"
#include "platform/pictures/file_assets.h"
#include "platform/store/file_preferences.h"
#include "platform/time/frame_limiter.h"
#include "platform/advertising/null_advertising.h"
#include "platform/screen/renderer_choice.h"
#include "platform/labels/scene_text_labels.h"
#include "platform/sdl/gl_renderer_probe.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_key_input.h"
#include "platform/sdl/sdl_pointer_input.h"
#include "platform/sdl/sdl_text_layer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/services.h"
#include "platform/log/stream_log.h"
#include "platform/time/system_clock.h"
#include "platform/text/text_rasteriser.h"

namespace platform {

/// Every platform service of the desktop game, over SDL2 and the machine's own clock and files.
class SdlPlatform {
  public:
    struct Settings {
        std::filesystem::path dataDirectory;
        /// Overrides the system's preferred language when set.
        bool languageGiven = false;
        Language language = Language::Other;
        /// Where the sound clips are.
        std::filesystem::path soundDirectory;
        /// For watching a replay: the game's clock, pointers and screen (in pixels) instead of the
        /// machine's clock, the mouse and touches, and the window's size. The window then shows
        /// that screen letterboxed.
        Clock* gameClock = nullptr;
        PointerInput* gamePointers = nullptr;
        int fixedScreenWidth = 0;
        int fixedScreenHeight = 0;
        /// How to draw; `Auto` asks whether the machine's GL is a software one.
        RendererChoice renderer = RendererChoice::Auto;
    };

    /// Starts SDL and opens the window; throws std::runtime_error when it cannot.
    explicit SdlPlatform(const Settings& settings);
    ~SdlPlatform();

    Services& services() { return m_Services; }
    SdlWindow& window() { return *m_Window; }
    Log& log() { return m_Log; }
    FileAssets& assets() { return m_Assets; }
    SceneTextLabels& textLabels() { return m_TextLabels; }
    /// Draws the scene's text labels into the canvas rectangle (pixels, origin bottom-left, y up)
    /// of a canvas `canvasWidth` units wide, above everything drawn so far in the frame.
    void drawTextLabels(const CanvasRect& canvas, float canvasWidth) {
        m_TextLayer.draw(canvas, canvasWidth, m_TextLabels);
    }
    /// Shows the frame with the text labels over its canvas rectangle (as `drawTextLabels`), unless
    /// the window shows that very picture already; whether it was drawn.
    bool presentFrame(const RenderFrame& frame, const CanvasRect& canvas, float canvasWidth);
    /// How the window draws: "software" or "gl".
    const char* rendererName() const { return m_Window->softwareRenderer() ? "software" : "gl"; }
    /// The game's clock.
    Clock& clock() { return m_GameClock; }
    FilePreferences& preferences() { return *m_Preferences; }
    SdlPointerInput& pointerInput() { return *m_PointerInput; }
    /// The desktop has no advertising network: every banner request is taken and nothing shows.
    AdvertisingClient& advertising() { return m_Advertising; }
    SdlKeyInput& keyInput() { return m_KeyInput; }
    SdlAudioDevice& audioDevice() { return *m_AudioDevice; }
    /// Holds the frame just presented until the next may begin, at the host's target rate.
    void waitForNextFrame() { m_Limiter.waitForNextFrame(); }

  private:
    struct SdlInit {
        SdlInit();
        ~SdlInit();
    };
    struct Timing final : FrameTiming {
        SdlWindow* window = nullptr;
        FrameLimiter* limiter = nullptr;
        void setVSyncCount(int count) override { window->setVSync(count > 0); }
        void setTargetFrameRate(int rate) override { limiter->setTargetFrameRate(rate); }
    };
    struct WindowDisplay final : Display {
        SdlWindow* window = nullptr;
        int fixedWidth = 0;
        int fixedHeight = 0;
        int screenWidth() const override { return fixedWidth > 0 ? fixedWidth : window->pixelWidth(); }
        int screenHeight() const override { return fixedHeight > 0 ? fixedHeight : window->pixelHeight(); }
        void setFullScreen(bool) override {}
        void setStatusBarVisible(bool) override {}
    };
    // A desktop has no vibration motor; its share sheet is the clipboard.
    struct DesktopRequests final : DeviceRequests {
        explicit DesktopRequests(Log& target) : log(target) {}
        Log& log;
        void share(const std::string& text, const std::string& link) override;
        void openAddress(const std::string& url) override;
    };
    struct PreferredLanguage final : SystemLanguage {
        Language value = Language::Other;
        Language language() const override { return value; }
    };

    // Started before SDL, so that a child asking about GL shares nothing of it.
    GlRendererProbe m_GlProbe;
    SdlInit m_SdlInit;
    StreamLog m_Log;
    SystemClock m_Clock;
    Clock& m_GameClock;
    FrameLimiter m_Limiter{m_Clock};
    FileAssets m_Assets{m_Log};
    WavClipDirectory m_Clips;
    // The canvas of the game, which the window letterboxes.
    static constexpr int k_CanvasWidth = 1080;
    static constexpr int k_CanvasHeight = 1920;
    // The first screen's atlas pages and its tune are read while the window and its renderer are
    // made, which takes about as long; the pages at the resolution the new window will draw.
    struct EarlyStart {
        EarlyStart(FileAssets& assets, WavClipDirectory& clips) {
            assets.openAtlasEarly(SdlWindow::defaultSize(k_CanvasWidth, k_CanvasHeight).y * 2 <=
                                  k_CanvasHeight);
            clips.prefetchStartClips();
        }
    } m_EarlyStart;
    std::unique_ptr<SdlWindow> m_Window;
    std::unique_ptr<FilePreferences> m_Preferences;
    std::unique_ptr<SdlPointerInput> m_PointerInput;
    SdlKeyInput m_KeyInput;
    // A desktop has no accelerometer, location service, cameras the game may use or downloads.
    AbsentDevices m_Devices;
    Timing m_Timing;
    WindowDisplay m_Display;
    DesktopRequests m_DeviceRequests{m_Log};
    PreferredLanguage m_Language;
    SceneTextLabels m_TextLabels{m_Log};
    // The labels as the window shows them, and where.
    std::vector<TextLabel> m_ShownLabels;
    CanvasRect m_ShownLabelCanvas{};
    float m_ShownCanvasWidth = 0.0f;
    TextRasteriser m_TextRasteriser{m_Log};
    SdlTextLayer m_TextLayer{m_Window->renderer(), m_TextRasteriser, m_Log};
    MixedAudio m_Audio{m_Clips};
    // Closed before the mix it plays goes away.
    std::unique_ptr<SdlAudioDevice> m_AudioDevice;
    NullAdvertisingClient m_Advertising{m_Log};
    Services m_Services;
};

/// The language of the first of SDL's preferred locales (a list ended by a null language), Other
/// for none.
Language languageOfLocales(const SDL_Locale* locales);
/// The system's preferred language, from SDL's locale list.
Language preferredSystemLanguage();

}  // namespace platform
