/*
 * Paints a round button from back to front: the dark side of a raised button, the coloured ring,
 * the pale face, the highlight and last the icon. The icon number picks both the ring colour and
 * the symbol, and the symbol's ink is a darker shade of that ring. A pressed button loses its side
 * and highlight and sits lower, with its shading turned darker. The symbols have fixed pixel sizes
 * around the centre and do not scale with the button.
 */
#include "tools/art/round_buttons.h"

#include <cmath>
#include <numbers>

#include "tools/art/palette.h"
#include "tools/art/shapes.h"

namespace art {
namespace {

constexpr double k_Pi = std::numbers::pi;
const Colour k_Ol = pal::k_Outline;

// The remainder keeps large numbers inside the table, so icon 10 would reuse colour 0; icon must
// not be negative.
Colour ringColour(int icon) {
    const Colour colours[] = {hex(0xe98a1c), hex(0x2f6fb8), hex(0x8a4fb0), hex(0x3f9e4d), hex(0x3f9e4d),
                              hex(0xd9413a), hex(0x2f6fb8), hex(0xe98a1c), hex(0x3f9e4d), hex(0xc9962a)};
    return colours[icon % 10];
}

// Adds a right-pointing arrowhead to the path without painting it: x is the flat left edge, the
// tip is at x + w, and hh is half the height.
void triangle(cairo_t* cr, double x, double cy, double w, double hh) {
    cairo_move_to(cr, x, cy - hh);
    cairo_line_to(cr, x + w, cy);
    cairo_line_to(cr, x, cy + hh);
    cairo_close_path(cr);
}

// Builds the path for icons 0, 1 and 3, which share one way of painting in drawIcon; other numbers
// add nothing.
void iconPath(cairo_t* cr, int icon, double cx, double cy) {
    switch (icon) {
        case 0:  // fast: two arrowheads
            triangle(cr, cx - 26, cy, 26, 22);
            triangle(cr, cx, cy, 26, 22);
            break;
        case 1:  // pause: two bars
            roundedRect(cr, cx - 20, cy - 24, 14, 48, 4);
            roundedRect(cr, cx + 6, cy - 24, 14, 48, 4);
            break;
        case 3:  // play
            // Set right of centre on purpose-made numbers: the edges are at cx - 14 and cx + 22,
            // which puts the triangle's centre of mass at cx - 2, close to the middle.
            triangle(cr, cx - 14, cy, 36, 26);
            break;
        default:
            break;
    }
}

void drawIcon(cairo_t* cr, int icon, double cx, double cy, Colour ink) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (icon == 0 || icon == 1 || icon == 3) {
        iconPath(cr, icon, cx, cy);
        setColour(cr, ink);
        // The path is kept so that the 4-wide stroke can round the corners and grow the shape by 2
        // on each side. The pause bars, 12 apart in the path, end up 8 apart.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        return;
    }
    setColour(cr, ink);
    if (icon == 2) {  // help: a question mark
        cairo_set_line_width(cr, 11);
        // Runs clockwise on screen from the left, over the top, to the lower right, where the next
        // line leads it back to the stem.
        cairo_arc(cr, cx, cy - 10, 15, k_Pi * 1.05, k_Pi * 2.3);
        cairo_line_to(cr, cx, cy + 10);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy + 26, 6.5, 0, 2 * k_Pi);
        cairo_fill(cr);
    } else if (icon == 4) {  // retry: a circling arrow
        cairo_set_line_width(cr, 10);
        cairo_arc(cr, cx, cy + 2, 22, -k_Pi * 0.35, k_Pi * 1.35);
        cairo_stroke(cr);
        // Must equal the start angle of the arc above, since the arrowhead is placed on that end.
        // The arc leaves a gap of 54 degrees centred on the top.
        const double a = -k_Pi * 0.35;
        const double ex = cx + 22 * std::cos(a);
        const double ey = cy + 2 + 22 * std::sin(a);
        cairo_move_to(cr, ex + 14, ey - 4);
        cairo_line_to(cr, ex - 6, ey - 16);
        cairo_line_to(cr, ex - 2, ey + 10);
        cairo_close_path(cr);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    } else if (icon == 6) {  // share: three linked dots, as share sheets draw it
        const double dots[3][2] = {{cx - 18, cy}, {cx + 16, cy - 20}, {cx + 16, cy + 20}};
        cairo_set_line_width(cr, 7);
        // One stroke through all three points, bending at the left dot, so the links join cleanly
        // beneath the dots.
        cairo_move_to(cr, dots[1][0], dots[1][1]);
        cairo_line_to(cr, dots[0][0], dots[0][1]);
        cairo_line_to(cr, dots[2][0], dots[2][1]);
        cairo_stroke(cr);
        for (const auto& dot : dots) {
            cairo_arc(cr, dot[0], dot[1], 10, 0, 2 * k_Pi);
            cairo_fill(cr);
        }
    } else if (icon == 8) {  // send to today's board: an arrow rising out of a tray
        cairo_set_line_width(cr, 9);
        cairo_move_to(cr, cx - 24, cy + 2);
        cairo_line_to(cr, cx - 24, cy + 24);
        cairo_line_to(cr, cx + 24, cy + 24);
        cairo_line_to(cr, cx + 24, cy + 2);
        cairo_stroke(cr);
        cairo_move_to(cr, cx, cy + 12);
        cairo_line_to(cr, cx, cy - 14);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - 17, cy - 10);
        cairo_line_to(cr, cx, cy - 30);
        cairo_line_to(cr, cx + 17, cy - 10);
        cairo_close_path(cr);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    } else if (icon == 9) {  // today's board: a podium of three steps, the first in the middle
        // The three steps differ in height but share a bottom edge at cy + 24: -2 + 26, -22 + 46
        // and 6 + 18.
        roundedRect(cr, cx - 30, cy - 2, 20, 26, 3);
        cairo_fill(cr);
        roundedRect(cr, cx - 10, cy - 22, 20, 46, 3);
        cairo_fill(cr);
        roundedRect(cr, cx + 10, cy + 6, 20, 18, 3);
        cairo_fill(cr);
        setColour(cr, pal::k_White);
        cairo_arc(cr, cx, cy - 10, 5, 0, 2 * k_Pi);
        cairo_fill(cr);
    } else if (icon == 7) {  // show me: a light bulb
        cairo_arc(cr, cx, cy - 8, 19, 0, 2 * k_Pi);
        cairo_fill(cr);
        // Starts 1 above the lowest point of the glass (-8 + 19 = 11), so bulb and socket join.
        roundedRect(cr, cx - 10, cy + 10, 20, 16, 4);
        cairo_fill(cr);
        setColour(cr, pal::k_White);
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, cx - 6, cy - 2);
        cairo_line_to(cr, cx, cy - 12);
        cairo_line_to(cr, cx + 6, cy - 2);
        // Icon 5 comes here, and so does any number without a branch of its own.
        cairo_stroke(cr);
    } else {  // return: a U-turn arrow pointing left
        cairo_set_line_width(cr, 10);
        cairo_move_to(cr, cx - 8, cy - 12);
        cairo_line_to(cr, cx + 6, cy - 12);
        // Starts at (cx + 6, cy - 12), exactly where the line before it ends, and finishes at cy +
        // 20, the height of the lower line.
        cairo_arc(cr, cx + 6, cy + 4, 16, -k_Pi / 2, k_Pi / 2);
        cairo_line_to(cr, cx - 12, cy + 20);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - 28, cy - 12);
        cairo_line_to(cr, cx - 6, cy - 30);
        cairo_line_to(cr, cx - 6, cy + 6);
        cairo_close_path(cr);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

}  // namespace

// The radius comes from the width alone. In a 100 by 100 cell r is 45, and a raised button reaches
// from 2 to 98 down the cell; half the 3.5 outline takes that to 0.25 and 99.75, still inside.
void drawRoundButton(cairo_t* cr, int icon, bool pressed, int w, int h) {
    const double cx = w / 2.0;
    const double r = w / 2.0 - 5;
    const double cy = h / 2.0 - (pressed ? 0 : 3);
    const Colour ring = ringColour(icon);
    if (!pressed) {
        // Drawn first and 6 below the face, so that just its lower rim shows as the button's
        // thickness.
        ellipsePath(cr, cx, h / 2.0 + 3, r, r);
        fillOutlined(cr, ring.darker(0.45), k_Ol, 3.5);
    }
    ellipsePath(cr, cx, cy, r, r);
    fillVerticalOutlined(cr, cy - r, pressed ? ring.darker(0.15) : ring.lighter(0.25), cy + r,
                         pressed ? ring.darker(0.35) : ring, k_Ol, 3.5);
    const double inner = r - 11;
    ellipsePath(cr, cx, cy, inner, inner);
    if (pressed)
        fillVerticalOutlined(cr, cy - inner, hex(0xd8cdbd), cy + inner, pal::k_Cream, k_Ol, 2.5);
    else
        fillVerticalOutlined(cr, cy - inner, pal::k_White, cy + inner, hex(0xf3e6d2), k_Ol, 2.5);
    if (!pressed) shine(cr, cx - 14, cy - 26, 26, 10, 0.8);
    // The extra 2 adds to the 3 that cy moves, so the icon drops 5 in all when pressed.
    drawIcon(cr, icon, cx, cy + (pressed ? 2 : 0), pressed ? ring.darker(0.5) : ring.darker(0.25));
}

}  // namespace art
