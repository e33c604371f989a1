#pragma once

#include <SDL.h>

#include <array>
#include <deque>
#include <vector>

#include "platform/input/frame_pointer_input.h"
#include "platform/sdl/sdl_window.h"

namespace platform {

/// Touches from SDL's finger events when the machine has a touch screen (the mouse then acts as
/// one more finger), otherwise the mouse. Positions are the renderer's output pixels with the
/// origin at the bottom-left, the space the canvas mapping fits the canvas into, so that a click
/// lands where the picture under it is drawn at any window size and pixel density.
///
/// Events are queued as they arrive and turned into one frame's state by `latchFrame`. A frame
/// takes at most one press or release per button or finger; the rest waits for the next frame,
/// so a click shorter than a frame still gives a press and then a release.
class SdlPointerInput final : public PointerInput {
  public:
    explicit SdlPointerInput(const SdlWindow& window);

    /// Queues a pointer event; false for events of other kinds.
    bool handleEvent(const SDL_Event& event);
    /// Makes the queued events the state of the frame about to run.
    void latchFrame();

    bool touchSupported() const override { return m_Frame.touchSupported(); }
    bool touchPressureSupported() const override { return m_Frame.touchPressureSupported(); }
    bool multiTouchEnabled() const override { return m_Frame.multiTouchEnabled(); }
    std::size_t touchCount() const override { return m_Frame.touchCount(); }
    Touch touch(std::size_t index) const override { return m_Frame.touch(index); }
    MouseState mouse() const override { return m_Frame.mouse(); }

  private:
    struct Finger {
        SDL_TouchID device = 0;
        SDL_FingerID finger = 0;
        Touch state;
    };

    void latchMouse();
    void latchFingers();
    Finger* findFinger(SDL_TouchID device, SDL_FingerID finger);
    int freeFingerId() const;
    void toPixels(int windowX, int windowY, float& x, float& y) const;
    void fingerToPixels(float normalisedX, float normalisedY, float& x, float& y) const;

    const SdlWindow& m_Window;
    FramePointerInput m_Frame;
    std::deque<SDL_Event> m_Pending;
    std::array<bool, MouseState::k_ButtonNum> m_ButtonDown{};
    float m_MouseX = 0.0f;
    float m_MouseY = 0.0f;
    std::vector<Finger> m_Fingers;
};

}  // namespace platform
