/*
 * Handles the keys that belong to the desktop window and keeps what they change in the settings
 * file. The constructor applies the saved state to the window and the audio device, handle changes
 * it on a key press, and save writes it back at once. The window and the device hold the current
 * state; this class keeps only the file's path and the renderer, so save asks them afresh each
 * time.
 */
#include "app/desktop/desktop_controls.h"

#include <string>
#include <utility>

#include "app/desktop/desktop_settings.h"

namespace app {
namespace {

bool isFullScreenKey(const SDL_Keysym& key) {
    // Enter alone is left to the game. KMOD_ALT covers both Alt keys, and either one will do.
    return key.sym == SDLK_F11 ||
           ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT));
}

}  // namespace

DesktopControls::DesktopControls(platform::SdlPlatform& platform, std::filesystem::path settingsFile)
    : m_Platform(platform), m_File(std::move(settingsFile)) {
    const DesktopSettingsRead read = readDesktopSettings(m_File);
    if (!read.warning.empty()) m_Platform.log().warning(read.warning);
    const DesktopSettings& settings = read.settings;
    // The renderer is not applied here; it is remembered so that save, which writes a complete set
    // of settings, does not reset the player's line to the default.
    m_Renderer = settings.renderer;
    platform::SdlWindow& window = m_Platform.window();
    // The saved place is put back before full screen is turned on, and a file without a place
    // leaves the window where it opened.
    if (settings.window) {
        window.restorePlace(
            {settings.window->x, settings.window->y, settings.window->width, settings.window->height});
    }
    if (settings.fullScreen) window.setFullScreen(true);
    m_Platform.audioDevice().setMuted(settings.muted);
}

bool DesktopControls::handle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
    const SDL_Keysym& key = event.key.keysym;
    const bool fullScreenKey = isFullScreenKey(key);
    if (!fullScreenKey && key.sym != SDLK_m) return false;
    // Only a first press acts; its repeats and its release are taken too, so that the game's keys
    // never see half of the press.
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        if (fullScreenKey) {
            platform::SdlWindow& window = m_Platform.window();
            window.setFullScreen(!window.fullScreen());
        } else {
            platform::SdlAudioDevice& device = m_Platform.audioDevice();
            device.setMuted(!device.muted());
        }
        save();
    }
    return true;
}

void DesktopControls::save() {
    DesktopSettings settings;
    const SDL_Rect place = m_Platform.window().windowedPlace();
    // A place without a size is left out, so the next start does not restore a window of no width
    // or height.
    if (place.w > 0 && place.h > 0) settings.window = WindowGeometry{place.x, place.y, place.w, place.h};
    settings.fullScreen = m_Platform.window().fullScreen();
    settings.muted = m_Platform.audioDevice().muted();
    settings.renderer = m_Renderer;
    std::string error;
    if (!writeDesktopSettings(m_File, settings, error)) m_Platform.log().warning(error);
}

platform::RendererChoice rendererChoice(const Options& options, const std::filesystem::path& dataDirectory) {
    // The option wins without the file being read. The warning of a damaged file is dropped here,
    // because the constructor reads the same settings later and logs it.
    if (options.renderer) return *options.renderer;
    return readDesktopSettings(desktopSettingsPath(dataDirectory)).settings.renderer;
}

}  // namespace app
