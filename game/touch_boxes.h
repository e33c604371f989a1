#pragma once

#include <cmath>

#include "game/game_constants.h"

/// The boxes that touches are tested against, in canvas units, both ends inclusive.
namespace touch_boxes {

/// A canvas coordinate as the handlers compare it: truncated toward zero. Points far outside the
/// canvas (the margin of a very wide screen) stay far outside rather than overflowing an int, and
/// a position that is no number lands outside every box.
inline int truncatedCoordinate(float value) {
    constexpr float farOutside = 1.0e6f;
    if (std::isnan(value)) return -static_cast<int>(farOutside);
    if (value > farOutside) value = farOutside;
    if (value < -farOutside) value = -farOutside;
    return static_cast<int>(value);
}

/// The box of a button whose corner is named (x, y): x … x + 125 across, y + 1 … y + 125 down (the
/// touch must be strictly below the named y).
inline bool inButton(int x, int y, int buttonX, int buttonY) {
    return buttonX <= x && x <= buttonX + GameConstants::BUTTONSIZE_W - 1 && buttonY < y &&
           y <= buttonY + GameConstants::BUTTONSIZE_H - 1;
}

inline bool inLeftButton(int x, int y) {
    return inButton(x, y, GameConstants::LEFTBUTTON_X, GameConstants::LEFTBUTTON_Y);
}
inline bool inRightButton(int x, int y) {
    return inButton(x, y, GameConstants::RIGHTBUTTON_X, GameConstants::RIGHTBUTTON_Y);
}
/// The return button of the list screens (records, missions).
inline bool inListReturnButton(int x, int y) {
    return inButton(x, y, GameConstants::LEFTBUTTON_SELECT_X, GameConstants::LEFTBUTTON_SELECT_Y);
}

// The board: from the left edge of column 0 to the right edge of column 5, from just below the
// board's top edge to the bottom of the rows in play.
constexpr int k_BoardLeft = GameConstants::XSPACE;
constexpr int k_BoardRight = GameConstants::XSPACE + GameConstants::k_Columns * GameConstants::PSIZE - 1;
constexpr int k_BoardTop = GameConstants::YSPACE + 1;
constexpr int k_BoardBottom = 1359;

inline bool inBoard(int x, int y) {
    return k_BoardLeft <= x && x <= k_BoardRight && k_BoardTop <= y && y <= k_BoardBottom;
}

/// The lowest top edge of a cell whose row is in play; the newest row, still closed, lies below.
constexpr int k_LowestPlayableY = 1210;

}  // namespace touch_boxes
