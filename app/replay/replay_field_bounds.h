#pragma once

#include <string_view>

namespace app {

/// The values a carried field of the game's state (a replay's `game FIELD VALUE` line) can hold
/// in a real game, each from its least to its most. A replay that gives another value is refused:
/// outside them a counter that only counts up overflows, or one that is reset when it reaches its
/// end never reaches it again (a sparkle that never comes back).
struct ReplayFieldBounds {
    const char* field;
    int least;
    int most;
};

inline constexpr ReplayFieldBounds k_ReplayFieldBounds[] = {
    // The sparkle on fatty tuna: a count of 0 to 7, reset at 8, and where it stands on the piece
    // (each a draw of Random(0, 100)).
    {"flashCount", 0, 7},
    {"flashX", 0, 100},
    {"flashY", 0, 100},
    // The title's picture counts 0 to 240 and starts again; the pause's picture 1 to 19.
    {"select", 0, 240},
    // The blink of a chosen sushi: 0 to 10, then 0 again.
    {"selectCount", 0, 10},
};

/// The bounds of `field`, or null for a field no replay carries.
inline const ReplayFieldBounds* replayFieldBounds(std::string_view field) {
    for (const ReplayFieldBounds& bounds : k_ReplayFieldBounds) {
        if (field == bounds.field) return &bounds;
    }
    return nullptr;
}

}  // namespace app
