/*
 * Orders, compares, hashes and prints pointer events. Order goes by exact time but equality allows
 * a small difference, so two events can be equal while one still sorts before the other.
 */
#include "framework/engine/ts_pointer_event.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "framework/ts_math.h"

namespace Tessel::Engine {

const TsPointerEvent TsPointerEvent::Null{};

const char* NameOf(TsPointerEventPhase phase) {
    switch (phase) {
        case TsPointerEventPhase::Begin:
            return "Begin";
        case TsPointerEventPhase::Hold:
            return "Hold";
        case TsPointerEventPhase::End:
            return "End";
    }
    return "Unknown";
}

int TsPointerEvent::CompareTo(const TsPointerEvent& other) const {
    const float a = Time;
    const float b = other.Time;
    if (a < b) return -1;
    if (a > b) return 1;
    if (a == b) return 0;
    // At least one is NaN: NaN equals NaN and comes before every number.
    const bool aNaN = std::isnan(a);
    const bool bNaN = std::isnan(b);
    if (aNaN && bNaN) return 0;
    return aNaN ? -1 : 1;
}

bool TsPointerEvent::Equals(const TsPointerEvent& other) const {
    return Id == other.Id && Phase == other.Phase && Type == other.Type &&
           TsMath::AlmostSame(PointScreen, other.PointScreen) && TsMath::AlmostSame(Time, other.Time);
}

// Where std::hash<int> returns its argument, as in common libraries, phase Hold (1), id 2 and type
// Touch (1) give (1 * 31 + 2) * 31 + 1 = 1024.
std::size_t TsPointerEvent::Hash() const {
    std::size_t h = std::hash<int>()(static_cast<int>(Phase));
    h = h * 31 + std::hash<int>()(Id);
    h = h * 31 + std::hash<int>()(static_cast<int>(Type));
    return h;
}

std::string TsPointerEvent::ToString() const {
    char buffer[160];
    // A float prints here in at most 42 characters, as 39 digits, a sign and one decimal, so the
    // longest text has 148 characters and fits the buffer.
    std::snprintf(buffer, sizeof buffer, "TsPointerEvent: { x: %.1f, y: %.1f, frame: %d, phase: %s }",
                  static_cast<double>(Point.x), static_cast<double>(Point.y), Frame, NameOf(Phase));
    return buffer;
}

}  // namespace Tessel::Engine
