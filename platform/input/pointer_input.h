#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

/// Where a touch is in its life, as the platform reports it for the current frame.
enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// What made a touch: a finger on the screen, a stylus, or a pointer off the screen (a touch pad,
/// a mouse standing in for a finger).
enum class TouchType : std::uint8_t { Direct, Indirect, Stylus };

/// One touch of the current frame. Positions are device-screen pixels, origin at the bottom-left
/// corner, y up.
struct Touch {
    int fingerId = 0;
    float x = 0.0f;
    float y = 0.0f;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    float pressure = 1.0f;
    float maximumPossiblePressure = 1.0f;
    /// Stylus angles in degrees; 0 for a finger.
    float azimuthAngle = 0.0f;
    float altitudeAngle = 0.0f;
};

/// The mouse in the current frame: its position (device-screen pixels, origin bottom-left, y up)
/// and, for the primary, secondary and middle button, whether it is down and whether it was
/// released this frame.
struct MouseState {
    static constexpr std::size_t k_ButtonNum = 3;
    float x = 0.0f;
    float y = 0.0f;
    std::array<bool, k_ButtonNum> down{};
    std::array<bool, k_ButtonNum> released{};
};

/// Touches and mouse as the backend saw them for the frame about to run. The answers stay the
/// same for the whole frame.
class PointerInput {
  public:
    virtual ~PointerInput() = default;
    /// Whether touches, not the mouse, are the pointers. Fixed for the life of the backend.
    virtual bool touchSupported() const = 0;
    virtual bool touchPressureSupported() const = 0;
    virtual bool multiTouchEnabled() const = 0;
    /// This frame's touches, in the platform's order.
    virtual std::size_t touchCount() const = 0;
    virtual Touch touch(std::size_t index) const = 0;
    virtual MouseState mouse() const = 0;
};

}  // namespace platform
