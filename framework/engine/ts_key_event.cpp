/*
 * Puts key events in order and turns them into text. The order looks at time alone, so events of
 * two keys at the same time compare as neither earlier nor later, although == tells them apart.
 */
#include "framework/engine/ts_key_event.h"

#include <cmath>

namespace Tessel::Engine {

const TsKeyEvent TsKeyEvent::Null{};

const char* NameOf(TsKeyEventPhase phase) {
    switch (phase) {
        case TsKeyEventPhase::Down:
            return "Down";
        case TsKeyEventPhase::Hold:
            return "Hold";
        case TsKeyEventPhase::Up:
            return "Up";
    }
    // Reached only by a value cast from outside the enumeration.
    return "Unknown";
}

std::string NameOf(TsKeyCode key) {
    const char* name = platform::nameOf(key);
    return name ? name : std::to_string(static_cast<int>(key));
}

int TsKeyEvent::CompareTo(const TsKeyEvent& other) const {
    const float a = Time;
    const float b = other.Time;
    if (a < b) return -1;
    if (a > b) return 1;
    if (a == b) return 0;
    // With a NaN all three comparisons above are false. Ranking NaN first keeps operator< a strict
    // weak ordering, as std::sort requires.
    const bool aNaN = std::isnan(a);
    const bool bNaN = std::isnan(b);
    if (aNaN && bNaN) return 0;
    return aNaN ? -1 : 1;
}

std::string TsKeyEvent::ToString() const {
    return "TsKeyEvent: { key: " + NameOf(KeyCode) + ", frame: " + std::to_string(Frame) +
           ", phase: " + NameOf(Phase) + " }";
}

}  // namespace Tessel::Engine
