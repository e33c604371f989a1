#pragma once

#include <deque>
#include <vector>

#include "platform/input/frame_key_input.h"

namespace platform {

/// A keyboard whose events are queued as they arrive and turned into one frame's state by
/// `latchFrame`. A frame takes at most one press or release per key; the rest waits for the next
/// frame, so a tap shorter than a frame still gives a press and then a release. It has no
/// on-screen keyboard.
class LatchedKeyInput : public KeyInput {
  public:
    void queue(KeyCode key, bool down) { m_Pending.push_back({key, down}); }
    /// Makes the queued events the state of the frame about to run.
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
