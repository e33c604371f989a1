#include "tools/art/maker_pictures.h"

#include "tools/art/lettering.h"
#include "tools/art/palette.h"
#include "tools/art/plates.h"
#include "tools/art/shapes.h"
#include "tools/art/sushi.h"

namespace art {
namespace {

const Colour k_Ol = pal::k_Outline;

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

void drawMakeEntry(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    roundedRect(cr, 6, 6, w - 12, h - 12, 28);
    fillVerticalOutlined(cr, 6, pal::k_Leaf.lighter(0.35), h - 6, pal::k_Leaf, k_Ol, 4);
    roundedRect(cr, 16, 14, w - 32, h - 28, 20);
    setColour(cr, pal::k_White.withAlpha(0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // An empty board's cells, and a sushi being set on its plate in one of them.
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 2; ++r) {
            roundedRect(cr, 36 + 62 * c, 26 + 62 * r, 56, 56, 8);
            fillOutlined(cr, pal::k_Cream, pal::k_RiceShade.darker(0.2), 2);
        }
    }
    drawPlateAt(cr, 2, 36 + 62 * 2 + 28, 26 + 62 + 30, 0.42);
    drawSushiAt(cr, 0, 36 + 62 * 2 + 28, 26 + 62 + 27, 0.38);
    brush(cr, w - 150, h / 2.0 + 10, 110);
    plusMark(cr, w - 52, 48, 30);
    cairo_restore(cr);
}

}  // namespace art
