#pragma once

#include <algorithm>
#include <vector>

#include "platform/input/key_input.h"

namespace platform {

/// A key input that answers with whatever the backend set for the frame: the desktop fills one
/// before every frame, the headless run leaves it empty, and tests fill one by hand. It has no
/// on-screen keyboard.
class FrameKeyInput final : public KeyInput {
  public:
    bool screenKeyboardSupported() const override { return false; }
    bool anyKeyPressed() const override { return !m_Pressed.empty(); }
    bool keyPressed(KeyCode key) const override { return contains(m_Pressed, key); }
    bool keyHeld(KeyCode key) const override { return contains(m_Held, key); }
    bool keyReleased(KeyCode key) const override { return contains(m_Released, key); }
    ScreenKeyboard* openScreenKeyboard() override { return nullptr; }

    /// The keys that went down, are down and came up this frame.
    std::vector<KeyCode>& pressed() { return m_Pressed; }
    std::vector<KeyCode>& held() { return m_Held; }
    std::vector<KeyCode>& released() { return m_Released; }
    void clear() {
        m_Pressed.clear();
        m_Held.clear();
        m_Released.clear();
    }

  private:
    static bool contains(const std::vector<KeyCode>& keys, KeyCode key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    std::vector<KeyCode> m_Pressed;
    std::vector<KeyCode> m_Held;
    std::vector<KeyCode> m_Released;
};

}  // namespace platform
