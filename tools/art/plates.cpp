/*
 * Paints a round plate in layers, from the shadow beneath it up to the shine on its glaze, in a
 * cell 150 units wide and high. Both public functions end in paintPlate, which picks the base
 * colour, lays the rim disc, hands it to one pattern function and then covers the middle with the
 * white well. Positions are fixed around k_Cx and k_Cy, so a caller moves or resizes a plate
 * through the cairo transform, as drawPlateAt does.
 */
#include "tools/art/plates.h"

#include <cmath>
#include <numbers>

#include "tools/art/palette.h"
#include "tools/art/shapes.h"

namespace art {
namespace {

constexpr double k_Pi = std::numbers::pi;
constexpr double k_Cx = 75;
// The centre is 3 below the middle of the cell, so a plate placed by its cell, as in drawPlateAt,
// has its disc slightly low.
constexpr double k_Cy = 78;
// The two radii leave a band 17 wide; its middle radius, (70 + 53) / 2 = 61.5, is the line that
// dots, leaves and waves follow.
constexpr double k_RimOuter = 70;
constexpr double k_RimInner = 53;

Colour plateColour(int colour) {
    switch (colour) {
        case k_Yellow:
            return pal::k_PlateYellow;
        case k_Green:
            return pal::k_PlateGreen;
        case k_Red:
            return pal::k_PlateRed;
        // Any other number counts as blue, and the switch in paintPlate has the same default, so
        // colour and pattern stay paired.
        default:
            return pal::k_PlateBlue;
    }
}

// Yellow: a ring of round dots.
void rimDots(cairo_t* cr, Colour ink) {
    setColour(cr, ink);
    const double r = (k_RimOuter + k_RimInner) / 2;
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * k_Pi / 14;
        cairo_new_sub_path(cr);
        cairo_arc(cr, k_Cx + r * std::cos(a), k_Cy + r * std::sin(a), 4.6, 0, 2 * k_Pi);
    }
    cairo_fill(cr);
}

// Green: small leaves all leaning the same way round the rim.
void rimLeaves(cairo_t* cr, Colour ink) {
    setColour(cr, ink);
    const double r = (k_RimOuter + k_RimInner) / 2;
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * k_Pi / 12;
        cairo_save(cr);
        cairo_translate(cr, k_Cx + r * std::cos(a), k_Cy + r * std::sin(a));
        cairo_rotate(cr, a + k_Pi / 4);
        cairo_move_to(cr, -8, 0);
        cairo_curve_to(cr, -3, -6, 3, -6, 8, 0);
        cairo_curve_to(cr, 3, 6, -3, 6, -8, 0);
        cairo_close_path(cr);
        // Restoring drops the transform but keeps the path, which cairo holds outside the saved
        // state, so the leaves collect and one fill paints them all.
        cairo_restore(cr);
    }
    cairo_fill(cr);
}

// Red: two thin rings with short spokes between them, like a lacquered rim.
void rimRings(cairo_t* cr, Colour ink) {
    setColour(cr, ink);
    cairo_set_line_width(cr, 2.6);
    cairo_new_sub_path(cr);
    cairo_arc(cr, k_Cx, k_Cy, k_RimOuter - 4.5, 0, 2 * k_Pi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, k_Cx, k_Cy, k_RimInner + 4.5, 0, 2 * k_Pi);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 20; ++i) {
        const double a = i * 2 * k_Pi / 20;
        // Spokes run from radius 59.5 to 63.5; their round caps add 1.5 at both ends, which closes
        // the gap to the rings at 57.5 and 65.5.
        cairo_move_to(cr, k_Cx + (k_RimInner + 6.5) * std::cos(a), k_Cy + (k_RimInner + 6.5) * std::sin(a));
        cairo_line_to(cr, k_Cx + (k_RimOuter - 6.5) * std::cos(a), k_Cy + (k_RimOuter - 6.5) * std::sin(a));
    }
    cairo_stroke(cr);
}

// Blue: a wave line running round the rim.
void rimWaves(cairo_t* cr, Colour ink) {
    setColour(cr, ink);
    cairo_set_line_width(cr, 3.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double r = (k_RimOuter + k_RimInner) / 2;
    const int steps = 240;
    for (int i = 0; i <= steps; ++i) {
        const double a = i * 2 * k_Pi / steps;
        // Sixteen whole waves fit the circle, so the line comes back to its starting radius and
        // closes without a step. Each wave gets 240 / 16 = 15 points and swings between radius
        // 56.9 and 66.1.
        const double rr = r + 4.6 * std::sin(a * 16);
        const double x = k_Cx + rr * std::cos(a);
        const double y = k_Cy + rr * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_stroke(cr);
}

void paintPlate(cairo_t* cr, int colour, bool glow) {
    const Colour base = plateColour(colour);
    const Colour outline = pal::k_Outline;
    // Foot ring shadow and the plate's edge seen from slightly above.
    groundShadow(cr, k_Cx, k_Cy + 8, k_RimOuter + 2, k_RimOuter - 4, 0.35);
    // This disc sits 3 lower than the rim, which then hides all of it but a thin crescent at the
    // bottom.
    ellipsePath(cr, k_Cx, k_Cy + 3, k_RimOuter, k_RimOuter);
    fillOutlined(cr, base.darker(0.35), outline, 3);
    // The rim.
    ellipsePath(cr, k_Cx, k_Cy, k_RimOuter, k_RimOuter);
    cairo_pattern_t* rim = cairo_pattern_create_radial(k_Cx - 20, k_Cy - 25, 10, k_Cx, k_Cy, k_RimOuter);
    const Colour hi = base.lighter(0.35);
    cairo_pattern_add_color_stop_rgb(rim, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(rim, 1, base.r, base.g, base.b);
    cairo_set_source(cr, rim);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(rim);
    setColour(cr, outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    const Colour ink = (colour == k_Yellow) ? hex(0xb77d12) : base.lighter(0.75);
    switch (colour) {
        case k_Yellow:
            rimDots(cr, ink);
            break;
        case k_Green:
            rimLeaves(cr, ink);
            break;
        case k_Red:
            rimRings(cr, ink);
            break;
        default:
            rimWaves(cr, ink);
            break;
    }

    // The well of the plate: white glaze, a little darker at the top edge where the rim shades it.
    ellipsePath(cr, k_Cx, k_Cy, k_RimInner, k_RimInner);
    cairo_pattern_t* well = cairo_pattern_create_linear(0, k_Cy - k_RimInner, 0, k_Cy + k_RimInner);
    cairo_pattern_add_color_stop_rgb(well, 0, 0.86, 0.84, 0.82);
    cairo_pattern_add_color_stop_rgb(well, 0.35, 0.99, 0.98, 0.96);
    cairo_pattern_add_color_stop_rgb(well, 1, 1, 1, 1);
    cairo_set_source(cr, well);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(well);
    setColour(cr, base.darker(0.3));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);

    // Glaze shine on the rim.
    cairo_save(cr);
    setColour(cr, hex(0xffffff, 0.55));
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, k_Cx, k_Cy, k_RimOuter - 3.5, k_Pi * 1.08, k_Pi * 1.38);
    cairo_stroke(cr);
    cairo_restore(cr);

    if (glow) {
        // A bright halo for the highlighted versions.
        cairo_save(cr);
        // Painting behind what is there keeps the plate on top, so the halo shows past its edge,
        // fading out by radius 75. It needs a surface still transparent around the plate. The
        // restore below must come before shine, or that would go behind the plate as well.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
        cairo_pattern_t* halo = cairo_pattern_create_radial(k_Cx, k_Cy, k_RimOuter - 6, k_Cx, k_Cy, 75);
        cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.97, 0.7, 0.95);
        cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.97, 0.7, 0);
        cairo_set_source(cr, halo);
        cairo_paint(cr);
        cairo_pattern_destroy(halo);
        cairo_restore(cr);
        shine(cr, k_Cx - 18, k_Cy - 30, 30, 12, 0.7);
    }
}

}  // namespace

void drawPlate(cairo_t* cr, int colour, PlateLook look) {
    switch (look) {
        case PlateLook::Normal:
            paintPlate(cr, colour, false);
            break;
        case PlateLook::Glow:
            paintPlate(cr, colour, true);
            break;
        case PlateLook::Dark:
            drawTinted(
                cr, [&] { paintPlate(cr, colour, false); }, hex(0x1c1020, 0.55));
            break;
    }
}

void drawPlateAt(cairo_t* cr, int colour, double cx, double cy, double scale) {
    cairo_save(cr);
    // Half the cell is taken off in the caller's units, hence the factor scale. At scale 0.5 and
    // centre (200, 100) the cell starts at (162.5, 62.5) and the disc centre falls on (200,
    // 101.5).
    cairo_translate(cr, cx - 75 * scale, cy - 75 * scale);
    cairo_scale(cr, scale, scale);
    paintPlate(cr, colour, false);
    cairo_restore(cr);
}

}  // namespace art
