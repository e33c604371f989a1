#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/frame_key_input.h"

namespace platform {

/// The key that a KeyboardEvent's `key` (and, for the keypad, its `code`) stands for; none for
/// keys the game's enumeration lacks.
std::optional<KeyCode> keyCodeOfWebKey(std::string_view key, std::string_view code);

/// The page's keyboard events, queued as they arrive and turned into one frame's state by
/// `latchFrame`. A frame takes at most one press or release per key, so a tap shorter than a
/// frame still gives a press and then a release. The page has no on-screen keyboard of its own.
class WebKeyInput final : public KeyInput {
  public:
    void queue(KeyCode key, bool down) { m_Pending.push_back({key, down}); }
    void latchFrame();

    bool screenKeyboardSupported() const override { return false; }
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
