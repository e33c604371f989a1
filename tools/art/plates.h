#pragma once

#include <cairo.h>

namespace art {

enum class PlateLook { Normal, Glow, Dark };

// Plate colours in the game's order.
enum PlateColour { k_Yellow = 0, k_Green = 1, k_Red = 2, k_Blue = 3 };

/// One plate in its 150 x 150 cell. Each colour has its own rim pattern (dots, leaves, rings, waves),
/// so the colours can be told apart without seeing colour.
void drawPlate(cairo_t* cr, int colour, PlateLook look);
/// The same plate centred at (cx, cy), `scale` times its cell size.
void drawPlateAt(cairo_t* cr, int colour, double cx, double cy, double scale);

}  // namespace art
