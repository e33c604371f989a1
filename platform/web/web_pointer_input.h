#pragma once

#include <deque>
#include <vector>

#include "platform/input/frame_pointer_input.h"

namespace platform {

/// The page's Pointer Events (touch, pen and mouse alike) as touches: each pointer's id names
/// one touch from its press to its release, and several may be down at once. Positions are the
/// canvas's drawing-buffer pixels with the origin at the bottom-left (the page converts them),
/// the space in which the canvas is letterboxed, so that a touch lands where the picture under it
/// is drawn at any size and pixel ratio.
///
/// Events are queued as they arrive and turned into one frame's state by `latchFrame`. A frame
/// takes at most one press or release per pointer; the rest waits for the next frame, so a tap
/// shorter than a frame still gives a press and then a release.
class WebPointerInput final : public PointerInput {
  public:
    enum class Kind { Down, Move, Up, Cancel };
    struct Event {
        Kind kind = Kind::Down;
        int pointerId = 0;
        float x = 0.0f;
        float y = 0.0f;
        TouchType type = TouchType::Direct;
        float pressure = 1.0f;
    };

    void queue(const Event& event) { m_Pending.push_back(event); }
    /// Makes the queued events the state of the frame about to run.
    void latchFrame();

    bool touchSupported() const override { return true; }
    bool touchPressureSupported() const override { return true; }
    bool multiTouchEnabled() const override { return true; }
    std::size_t touchCount() const override { return m_Frame.touchCount(); }
    Touch touch(std::size_t index) const override { return m_Frame.touch(index); }
    MouseState mouse() const override { return m_Frame.mouse(); }

  private:
    struct Pointer {
        int pointerId = 0;
        Touch state;
    };

    Pointer* find(int pointerId);
    int freeFingerId() const;

    FramePointerInput m_Frame{{.touch = true, .touchPressure = true, .multiTouch = true}};
    std::deque<Event> m_Pending;
    std::vector<Pointer> m_Pointers;
};

}  // namespace platform
