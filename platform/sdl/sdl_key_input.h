#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input/latched_key_input.h"

namespace platform {

/// The key that SDL's key symbol stands for; none for keys the game's enumeration lacks.
std::optional<KeyCode> keyCodeOf(SDL_Keycode symbol);

/// The keyboard from SDL's key events, latched frame by frame. The desktop has no on-screen
/// keyboard.
class SdlKeyInput final : public LatchedKeyInput {
  public:
    /// Queues a key event. The event is only looked at, never taken: Escape still quits.
    void observeEvent(const SDL_Event& event);
};

}  // namespace platform
