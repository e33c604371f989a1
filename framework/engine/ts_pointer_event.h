#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/ts_vector.h"

namespace Tessel::Engine {

enum class TsPointerEventPhase : std::uint8_t {
    Begin = 0,  ///< the pointer went down this frame
    Hold = 1,   ///< it is still down
    End = 2,    ///< it came up this frame
};

enum class TsPointerType : std::uint8_t { Unknown = 0, Touch = 1, Stylus = 2, Others = 3 };

const char* NameOf(TsPointerEventPhase phase);

/// One pointer in one frame: where it is on the canvas and on the screen, and when.
struct TsPointerEvent {
    int Frame = 0;
    /// The platform's finger id for touches; 1, 2 or 3 for the mouse buttons.
    int Id = 0;
    TsPointerEventPhase Phase = TsPointerEventPhase::Begin;
    /// Canvas units, origin top-left, y down.
    TsFloat2 Point;
    /// Device-screen pixels as the platform reports them, origin bottom-left, y up.
    TsFloat2 PointScreen;
    float Pressure = 0.0f;
    float PressureMax = 0.0f;
    float TiltX = 0.0f;
    float TiltY = 0.0f;
    /// Seconds since startup.
    float Time = 0.0f;
    TsPointerType Type = TsPointerType::Unknown;

    static const TsPointerEvent Null;

    /// Orders by time alone; NaN sorts before every number.
    int CompareTo(const TsPointerEvent& other) const;
    /// The same pointer in the same state at the same moment: id, phase and type equal, screen
    /// point and time almost the same. Frame, canvas point, pressure and tilt do not count.
    bool Equals(const TsPointerEvent& other) const;
    /// Consistent with `Equals`: only the fields compared exactly go in, because values that are
    /// almost the same may hash apart.
    std::size_t Hash() const;
    std::string ToString() const;

    friend bool operator==(const TsPointerEvent& a, const TsPointerEvent& b) { return a.Equals(b); }
    friend bool operator<(const TsPointerEvent& a, const TsPointerEvent& b) { return a.CompareTo(b) < 0; }
};

}  // namespace Tessel::Engine
