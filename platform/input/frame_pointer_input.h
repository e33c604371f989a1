#pragma once

#include <vector>

#include "platform/input/pointer_input.h"

namespace platform {

/// A pointer input that answers with whatever the backend set for the frame: the backends fill
/// one before every frame, and tests fill one by hand.
class FramePointerInput final : public PointerInput {
  public:
    struct Capabilities {
        bool touch = false;
        bool touchPressure = false;
        bool multiTouch = true;
    };

    FramePointerInput() = default;
    explicit FramePointerInput(Capabilities capabilities) : m_Capabilities(capabilities) {}

    bool touchSupported() const override { return m_Capabilities.touch; }
    bool touchPressureSupported() const override { return m_Capabilities.touchPressure; }
    bool multiTouchEnabled() const override { return m_Capabilities.multiTouch; }
    std::size_t touchCount() const override { return m_Touches.size(); }
    Touch touch(std::size_t index) const override { return m_Touches.at(index); }
    MouseState mouse() const override { return m_Mouse; }

    std::vector<Touch>& touches() { return m_Touches; }
    const std::vector<Touch>& touches() const { return m_Touches; }
    MouseState& mouseState() { return m_Mouse; }

  private:
    Capabilities m_Capabilities;
    std::vector<Touch> m_Touches;
    MouseState m_Mouse;
};

}  // namespace platform
