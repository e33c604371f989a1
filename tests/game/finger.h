#pragma once

#include "tests/game/hosted_game.h"

namespace testing_support {

/// One finger on a hosted game's 1080 x 1920 screen, given in canvas units. Each call runs one
/// frame; the finger goes through the pointer engine as the mouse's primary button, so the game
/// sees what it sees on the desktop.
class Finger {
  public:
    explicit Finger(HostedGame& host) : m_Host(host) {}

    void down(int x, int y) { frameAt(x, y, true, false); }
    /// The finger held, at a new place or the same one.
    void move(int x, int y) { frameAt(x, y, true, false); }
    void up(int x, int y) { frameAt(x, y, false, true); }
    /// Down, up on the next frame, and the frame after, in which the game sees the release.
    void tap(int x, int y) {
        down(x, y);
        up(x, y);
        idle();
    }
    /// Runs frames with no finger on the screen.
    void idle(int frames = 1) {
        m_Host.platform.pointerInput.mouseState() = {};
        m_Host.step(frames);
    }

  private:
    void frameAt(int x, int y, bool down, bool released) {
        platform::MouseState& mouse = m_Host.platform.pointerInput.mouseState();
        mouse = {};
        // Screen pixels have their origin at the bottom-left; on a screen of the canvas's size
        // the mapping only turns y over.
        mouse.x = static_cast<float>(x);
        mouse.y = static_cast<float>(1920 - y);
        mouse.down[0] = down;
        mouse.released[0] = released;
        m_Host.step();
    }

    HostedGame& m_Host;
};

}  // namespace testing_support
