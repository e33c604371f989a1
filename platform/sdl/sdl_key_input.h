#pragma once

#include <SDL.h>

#include <deque>
#include <optional>
#include <vector>

#include "platform/frame_key_input.h"

namespace platform {

/// The key that SDL's key symbol stands for; none for keys the game's enumeration lacks.
std::optional<KeyCode> keyCodeOf(SDL_Keycode symbol);

/// The keyboard from SDL's key events. Events are queued as they arrive and turned into one
/// frame's state by `latchFrame`. A frame takes at most one press or release per key; the rest
/// waits for the next frame, so a tap shorter than a frame still gives a press and then a release.
/// The desktop has no on-screen keyboard.
class SdlKeyInput final : public KeyInput {
  public:
    /// Queues a key event. The event is only looked at, never taken: Escape still quits.
    void observeEvent(const SDL_Event& event);
    /// Makes the queued events the state of the frame about to run.
    void latchFrame();

    bool screenKeyboardSupported() const override { return m_Frame.screenKeyboardSupported(); }
    bool anyKeyPressed() const override { return m_Frame.anyKeyPressed(); }
    bool keyPressed(KeyCode key) const override { return m_Frame.keyPressed(key); }
    bool keyHeld(KeyCode key) const override { return m_Frame.keyHeld(key); }
    bool keyReleased(KeyCode key) const override { return m_Frame.keyReleased(key); }
    ScreenKeyboard* openScreenKeyboard() override { return nullptr; }

  private:
    struct Change {
        KeyCode key;
        bool down;
    };

    FrameKeyInput m_Frame;
    std::deque<Change> m_Pending;
    std::vector<KeyCode> m_Down;
};

}  // namespace platform
