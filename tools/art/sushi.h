#pragma once

#include <cairo.h>

namespace art {

enum class Shade { Normal, Dark, Light };

// The sushi kinds in the game's order; kind 8 is the closed lacquer box of a piece not yet decided.
enum SushiKind {
    k_TunaNigiri = 0,
    k_EggNigiri = 1,
    k_ShrimpNigiri = 2,
    k_TunaRoll = 3,
    k_FlounderNigiri = 4,
    k_IkuraGunkan = 5,
    k_UniGunkan = 6,
    k_FattyTunaNigiri = 7,
    k_ClosedBox = 8,
};

/// One sushi in its 150 x 150 cell, sized to sit on a plate drawn in the same cell.
void drawSushi(cairo_t* cr, int kind, Shade shade);
/// The same sushi centred at (cx, cy), `scale` times its cell size (for icons and illustrations).
void drawSushiAt(cairo_t* cr, int kind, double cx, double cy, double scale);
/// Eating frames: 0-3 the rice-topped pieces, 4-7 the gunkan, 8-11 the fatty tuna, each family
/// going from a first bite to a few grains left.
void drawEatingFrame(cairo_t* cr, int index);

}  // namespace art
