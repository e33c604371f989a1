#pragma once

#include "platform/input/key_code.h"

namespace platform {

/// An on-screen keyboard that the platform opened.
class ScreenKeyboard {
  public:
    virtual ~ScreenKeyboard() = default;
    /// False once the player has finished or cancelled the input or the keyboard lost focus.
    virtual bool visible() const = 0;
    /// Takes the keyboard off the screen.
    virtual void deactivate() = 0;
};

/// The keyboard as the backend saw it for the frame about to run. The answers stay the same for
/// the whole frame.
class KeyInput {
  public:
    virtual ~KeyInput() = default;
    /// Whether the platform can show an on-screen keyboard. Fixed for the life of the backend.
    virtual bool screenKeyboardSupported() const = 0;
    /// Whether any key went down this frame.
    virtual bool anyKeyPressed() const = 0;
    /// The key went down this frame.
    virtual bool keyPressed(KeyCode key) const = 0;
    /// The key is down in this frame (also in the frame it went down).
    virtual bool keyHeld(KeyCode key) const = 0;
    /// The key came up this frame.
    virtual bool keyReleased(KeyCode key) const = 0;
    /// Opens an on-screen keyboard; none where there is no such keyboard. The backend owns it.
    virtual ScreenKeyboard* openScreenKeyboard() = 0;
};

}  // namespace platform
