#pragma once

#include <SDL.h>

#include <filesystem>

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
};

}  // namespace app
