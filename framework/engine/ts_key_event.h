#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/input/key_code.h"

namespace Tessel::Engine {

using TsKeyCode = platform::KeyCode;

enum class TsKeyEventPhase : std::uint8_t {
    Down = 0,  ///< pressed this frame
    Hold = 1,  ///< still held
    Up = 2,    ///< released this frame
};

const char* NameOf(TsKeyEventPhase phase);

/// One key in one frame.
struct TsKeyEvent {
    int Frame = 0;
    TsKeyCode KeyCode = TsKeyCode::None;
    TsKeyEventPhase Phase = TsKeyEventPhase::Down;
    /// Seconds since startup.
    float Time = 0.0f;

    static const TsKeyEvent Null;

    constexpr TsKeyEvent() = default;
    constexpr TsKeyEvent(TsKeyCode key, TsKeyEventPhase phase, int frame, float time)
        : Frame(frame), KeyCode(key), Phase(phase), Time(time) {}

    /// Orders by time alone; NaN sorts before every number.
    int CompareTo(const TsKeyEvent& other) const;
    /// The same key in the same phase in the same frame; the time does not count.
    bool Equals(const TsKeyEvent& other) const {
        return KeyCode == other.KeyCode && Phase == other.Phase && Frame == other.Frame;
    }
    std::size_t Hash() const {
        return static_cast<std::size_t>(Frame ^ static_cast<int>(KeyCode) ^ static_cast<int>(Phase));
    }
    std::string ToString() const;

    friend bool operator==(const TsKeyEvent& a, const TsKeyEvent& b) { return a.Equals(b); }
    friend bool operator<(const TsKeyEvent& a, const TsKeyEvent& b) { return a.CompareTo(b) < 0; }
};

/// The key's name, or its number for a code outside the platform's enumeration.
std::string NameOf(TsKeyCode key);

/// One key followed from the frame it went down.
struct TsKeyTrace {
    /// The `Down` event.
    TsKeyEvent Begin;
    /// The latest event.
    TsKeyEvent Current;
    /// `Current.Time` - `Begin.Time`, in seconds.
    float Duration = 0.0f;
    /// `Current.Frame` - `Begin.Frame` + 1.
    int FrameCount = 0;

    /// A trace that has only its `Down` event.
    static TsKeyTrace Start(const TsKeyEvent& down) { return {down, down, 0.0f, 1}; }

    friend bool operator==(const TsKeyTrace& a, const TsKeyTrace& b) {
        return a.Begin == b.Begin && a.Current == b.Current && a.Duration == b.Duration &&
               a.FrameCount == b.FrameCount;
    }
};

}  // namespace Tessel::Engine
