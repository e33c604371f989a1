#pragma once

#include <SDL.h>

#include <filesystem>

#include "app/options.h"
#include "platform/sdl/sdl_platform.h"

namespace app {

/// The desktop's own keys, which the game never sees: F11 and Alt+Enter turn full screen on and
/// off, M the sound. What they set, with the window's place and size, is kept in the desktop's
/// settings file for the next start.
class DesktopControls {
  public:
    /// Reads the settings file and puts the window where it was; a damaged file is reported in
    /// the log and left to be replaced.
    DesktopControls(platform::SdlPlatform& platform, std::filesystem::path settingsFile);

    /// Takes the event when it is one of the desktop's keys, pressed or released.
    bool handle(const SDL_Event& event);
    /// Writes the settings as they are now; a failure is reported in the log.
    void save();

  private:
    platform::SdlPlatform& m_Platform;
    std::filesystem::path m_File;
    // Read, never changed here: written back as it was.
    platform::RendererChoice m_Renderer = platform::RendererChoice::Auto;
};

/// How the window draws: `--renderer`, else the settings file's "renderer" line, else chosen for
/// the machine. Read before the window opens (a damaged file is reported once the window is there).
platform::RendererChoice rendererChoice(const Options& options, const std::filesystem::path& dataDirectory);

}  // namespace app
