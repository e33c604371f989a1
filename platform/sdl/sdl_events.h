#pragma once

#include <SDL.h>

namespace platform {

/// What a window event means for the host's lifecycle.
enum class HostEvent { None, Quit, FocusGained, FocusLost, Minimised, Restored };

/// Escape, the window's close button and the system's quit request all mean Quit.
HostEvent translateEvent(const SDL_Event& event);

}  // namespace platform
