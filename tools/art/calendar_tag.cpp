/*
 * Paints a small calendar page straight onto the caller's cairo context, back to front: shadow,
 * page, red top, rings, label, then the day's mark. The label and mark are sized from the parts of
 * the height that the look's top share gives them, while outlines, corners and rings follow its
 * line scale.
 */
#include "tools/art/calendar_tag.h"

#include "tools/art/lettering.h"
#include "tools/art/palette.h"
#include "tools/art/shapes.h"

namespace art {
namespace {

const Colour k_Ol = pal::k_Outline;

// Draws two mirrored loops through the centre, reaching 2r to each side. The path outlives
// cairo_restore, so the stroke uses the pen in the caller's coordinates.
void infinityMark(cairo_t* cr, double cx, double cy, double r) {
    cairo_set_line_width(cr, r * 0.38);
    setColour(cr, hex(0xd9413a));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, r * 0.6, -r * 1.1, r * 2.0, -r * 1.1, r * 2.0, 0);
    cairo_curve_to(cr, r * 2.0, r * 1.1, r * 0.6, r * 1.1, 0, 0);
    cairo_curve_to(cr, -r * 0.6, -r * 1.1, -r * 2.0, -r * 1.1, -r * 2.0, 0);
    cairo_curve_to(cr, -r * 2.0, r * 1.1, -r * 0.6, r * 1.1, 0, 0);
    cairo_restore(cr);
    cairo_stroke(cr);
}

}  // namespace

void drawCalendarTag(cairo_t* cr, double x, double y, double w, double h, DayMark mark,
                     std::string_view label, CalendarLook look) {
    const double s = look.line;
    const double corner = 22 * s;
    roundedRect(cr, x + 4 * s, y + 8 * s, w, h, corner);
    setColour(cr, pal::k_Outline.withAlpha(0.25));
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, corner);
    fillVerticalOutlined(cr, y, pal::k_White, y + h, hex(0xf6ead6), k_Ol, 4 * s);
    // The calendar's red top with its two rings.
    const double top = h * look.topShare;
    // The clip gives the red rectangle the page's rounded upper corners. It must be lifted before
    // the rings, which start above the page.
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, corner);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, top);
    fillVertical(cr, y, hex(0xe4544a), y + top, hex(0xb8322c));
    cairo_restore(cr);
    cairo_new_path(cr);
    setColour(cr, k_Ol);
    cairo_set_line_width(cr, 4 * s);
    cairo_move_to(cr, x, y + top);
    cairo_line_to(cr, x + w, y + top);
    cairo_stroke(cr);
    for (double rx : {x + w * 0.28, x + w * 0.72}) {
        roundedRect(cr, rx - 7 * s, y - 14 * s, 14 * s, 30 * s, 7 * s);
        fillOutlined(cr, hex(0xd9d2c6), k_Ol, 3 * s);
    }
    TextStyle style;
    style.size = top * 0.62;
    style.fill = pal::k_White;
    style.outline = k_Ol;
    style.outlineWidth = 3 * s;
    drawText(cr, label, style, x + w / 2, y + top / 2 + 2 * s, w - 24 * s);
    // The day's mark below.
    const double cx = x + w / 2;
    const double cy = y + top + (h - top) / 2;
    // Sized from what the top leaves: with h 80 and a share of 0.38, 49.6 remains and r is about
    // 15.9.
    const double r = (h - top) * 0.32;
    if (mark == DayMark::Endless) {
        infinityMark(cr, cx, cy, r);
    } else {
        starPath(cr, cx, cy, r * 1.25, r * 0.55, 5, 0);
        fillOutlined(cr, pal::k_PlateYellow, k_Ol, 3.5 * s);
    }
}

}  // namespace art
