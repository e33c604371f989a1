/*
 * Paints the board maker's buttons and the small tile that leads to it. Both build up from a body
 * through its decoration to the lettering, but the tile goes on to add a miniature board below its
 * word, with a plated sushi, a brush and a plus mark on top. They draw directly on the caller's
 * context, and the tile takes a position so that it can stand inside a larger picture.
 */
#include "tools/art/maker_pictures.h"

#include "tools/art/lettering.h"
#include "tools/art/palette.h"
#include "tools/art/plates.h"
#include "tools/art/shapes.h"
#include "tools/art/sushi.h"

namespace art {
namespace {

const Colour k_Ol = pal::k_Outline;

// Does not wrap: an index outside 0 to 3 gets the brown default.
Colour buttonColour(int index) {
    switch (index) {
        case 0:
            return pal::k_Indigo;
        case 1:
            return pal::k_Leaf;
        case 2:
            return pal::k_Lacquer;
        case 3:
            return pal::k_GoldDeep;
        default:
            return hex(0x9a6a3e);
    }
}

void plusMark(cairo_t* cr, double cx, double cy, double r) {
    ellipsePath(cr, cx, cy, r, r);
    fillOutlined(cr, pal::k_Gold, k_Ol, 3);
    // The round cap stays set on the context after the call, which is one reason drawMakeTile
    // draws the plus last.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, pal::k_White);
    cairo_set_line_width(cr, r * 0.32);
    cairo_move_to(cr, cx - r * 0.5, cy);
    cairo_line_to(cr, cx + r * 0.5, cy);
    cairo_move_to(cr, cx, cy - r * 0.5);
    cairo_line_to(cr, cx, cy + r * 0.5);
    cairo_stroke(cr);
}

/// A writing brush lying at a slant, its tip at (tx, ty).
void brush(cairo_t* cr, double tx, double ty, double length) {
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    // The brush is laid out along the x axis with its tip at the origin; the turn of about 46
    // degrees then lifts the handle up to the right.
    cairo_rotate(cr, -0.8);
    roundedRect(cr, 18, -8, length, 16, 6);
    fillOutlined(cr, pal::k_Wood, k_Ol, 3);
    roundedRect(cr, 10, -10, 14, 20, 4);
    fillOutlined(cr, pal::k_Gold, k_Ol, 3);
    cairo_move_to(cr, 12, -9);
    cairo_curve_to(cr, 4, -8, -2, -2, 0, 0);
    cairo_curve_to(cr, -2, 2, 4, 8, 12, 9);
    cairo_close_path(cr);
    fillOutlined(cr, pal::k_Nori, k_Ol, 2.5);
    cairo_restore(cr);
}

}  // namespace

void drawMakerButton(cairo_t* cr, int w, int h, std::string_view text, int index) {
    const Colour base = buttonColour(index);
    roundedRect(cr, 4, 6, w - 8, h - 12, (h - 12) / 2.0);
    fillVerticalOutlined(cr, 6, base.lighter(0.25), h - 6, base.darker(0.15), k_Ol, 4);
    roundedRect(cr, 14, 12, w - 28, (h - 24) * 0.45, (h - 24) * 0.22);
    setColour(cr, pal::k_White.withAlpha(0.18));
    cairo_fill(cr);
    TextStyle style;
    style.size = 44;
    style.outline = base.darker(0.5);
    style.outlineWidth = 5;
    drawText(cr, text, style, w / 2.0, h / 2.0, w - 36);
}

void drawMakeTile(cairo_t* cr, double x, double y, double w, double h, std::string_view label) {
    const double corner = 15;
    roundedRect(cr, x + 3, y + 6, w, h, corner);
    setColour(cr, pal::k_Outline.withAlpha(0.25));
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, corner);
    fillVerticalOutlined(cr, y, pal::k_Leaf.lighter(0.35), y + h, pal::k_Leaf, k_Ol, 3);
    // The word on a darker top, as the calendar tag beside it carries its own.
    const double top = h * 0.38;
    // The clip rounds the dark top's upper corners to the tile's, and the restore lifts it before
    // the divider is stroked.
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, corner);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, top);
    fillVertical(cr, y, pal::k_Leaf, y + top, pal::k_LeafDark);
    cairo_restore(cr);
    cairo_new_path(cr);
    setColour(cr, k_Ol);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x, y + top);
    cairo_line_to(cr, x + w, y + top);
    cairo_stroke(cr);
    TextStyle style;
    style.size = top * 0.62;
    style.outlineWidth = 2.5;
    drawText(cr, label, style, x + w / 2, y + top / 2 + 1.5, w - 16);
    // Below: an empty board's cells, a sushi set on its plate in one of them, and the brush that set it.
    const double cell = (h - top - 14) / 2;
    const double left = x + 10;
    const double row0 = y + top + 6;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 2; ++r) {
            roundedRect(cr, left + (cell + 3) * c, row0 + (cell + 3) * r, cell, cell, 4);
            fillOutlined(cr, pal::k_Cream, pal::k_RiceShade.darker(0.2), 1.5);
        }
    }
    // Centre of the third column, and below it the second row, so the set piece fills the lower
    // right cell.
    const double setX = left + (cell + 3) * 2 + cell / 2;
    const double setY = row0 + cell + 3 + cell / 2;
    drawPlateAt(cr, 2, setX, setY + 2, cell / 105);
    drawSushiAt(cr, 0, setX, setY, cell / 118);
    cairo_save(cr);
    cairo_translate(cr, setX + cell * 0.55, setY - cell * 0.1);
    // Scaling the context thins the brush's fixed outlines along with its shape.
    cairo_scale(cr, 0.62, 0.62);
    brush(cr, 0, 0, (x + w - setX) * 1.3);
    cairo_restore(cr);
    // A new board: the plus on the tile's corner.
    plusMark(cr, x + w - 6, y + 4, 12);
}

}  // namespace art
