/*
 * Paints the larger props of a scene: patterned wall, wood panel, split curtain, lantern, moving
 * belt and framed card. The functions share no changing state and do not call one another; each
 * builds its paths from the box or centre it is given and paints from back to front. conveyor also
 * uses the plate and sushi code to load its belt, and its phase argument shifts both the slats and
 * the plates.
 */
#include "tools/art/scenery.h"

#include <cmath>
#include <numbers>

#include "tools/art/plates.h"
#include "tools/art/shapes.h"
#include "tools/art/sushi.h"

namespace art {
namespace {
constexpr double k_Pi = std::numbers::pi;
const Colour k_Ol = pal::k_Outline;
}  // namespace

void wall(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip_preserve(cr);
    fillVertical(cr, y, hex(0xfff3dc), y + h, hex(0xf7d9aa));
    // Clear the rectangle so that it is not stroked along with the scallops.
    cairo_new_path(cr);
    // Overlapping scallops, drawn faintly so that they never compete with what stands in front.
    setColour(cr, hex(0xe8b77a, 0.28));
    cairo_set_line_width(cr, 3);
    const double r = 46;
    // The rows run past the box because a scallop is the upper half of a circle: one centred less
    // than r below the bottom still reaches in. For h = 100, row * 23 < 146 gives rows 0 to 6.
    for (int row = 0; row * r * 0.5 < h + r; ++row) {
        // Starting at -1 covers the left edge in odd rows, which are shifted right by r.
        for (int col = -1; col * r * 2 < w + 2 * r; ++col) {
            const double cx = x + col * r * 2 + (row % 2) * r;
            const double cy = y + row * r * 0.5;
            for (int k = 0; k < 3; ++k) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx, cy, r - k * 13, k_Pi, 2 * k_Pi);
            }
        }
    }
    // One stroke for the whole pattern keeps the faint colour even where lines cross; separate
    // strokes would add up there.
    cairo_stroke(cr);
    cairo_restore(cr);
}

void woodPanel(cairo_t* cr, double x, double y, double w, double h, double radius, bool dark) {
    const Colour top = dark ? hex(0x8a5530) : pal::k_WoodLight;
    const Colour bottom = dark ? hex(0x5e3419) : pal::k_Wood;
    roundedRect(cr, x, y, w, h, radius);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillVertical(cr, y, top, y + h, bottom);
    cairo_new_path(cr);
    setColour(cr, (dark ? hex(0x4a2812) : hex(0xb87c44)).withAlpha(0.35));
    cairo_set_line_width(cr, 2.5);
    for (double gy = y + 14; gy < y + h; gy += 26) {
        cairo_move_to(cr, x, gy);
        for (double gx = x; gx <= x + w; gx += 40) {
            // Adding gy * 3 shifts the wave from line to line, so neighbouring grain lines do not
            // run in step.
            cairo_line_to(cr, gx, gy + 4 * std::sin((gx + gy * 3) / 90.0));
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void noren(cairo_t* cr, double x, double y, double w, double h, int panels, Colour cloth) {
    // The rod.
    roundedRect(cr, x - 10, y, w + 20, 22, 11);
    fillVerticalOutlined(cr, y, hex(0xb07a48), y + 22, hex(0x6e4222), k_Ol, 3);
    const double gap = 10;
    // Gaps lie between panels only. With w = 330 and 4 panels, pw is (330 - 30) / 4 = 75, and the
    // last panel runs from x + 255 to x + 330.
    const double pw = (w - gap * (panels - 1)) / panels;
    for (int i = 0; i < panels; ++i) {
        const double px = x + i * (pw + gap);
        cairo_move_to(cr, px, y + 16);
        cairo_line_to(cr, px + pw, y + 16);
        cairo_line_to(cr, px + pw, y + h - 8);
        cairo_curve_to(cr, px + pw * 0.7, y + h + 4, px + pw * 0.3, y + h - 14, px, y + h);
        cairo_close_path(cr);
        fillVerticalOutlined(cr, y, cloth.lighter(0.12), y + h, cloth.darker(0.12), k_Ol, 3.5);
        // A white wave crest in the middle of each panel.
        const double cx = px + pw / 2;
        const double cy = y + h * 0.56;
        const double r = std::min(pw, h) * 0.26;
        ellipsePath(cr, cx, cy, r, r);
        setColour(cr, pal::k_White.withAlpha(0.92));
        cairo_fill(cr);
        setColour(cr, cloth);
        cairo_set_line_width(cr, r * 0.14);
        for (int k = 0; k < 3; ++k) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy + r * 0.45, r * (0.8 - k * 0.25), k_Pi * 1.1, k_Pi * 1.9);
        }
        cairo_stroke(cr);
    }
}

void lantern(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    setColour(cr, k_Ol);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 0, -130);
    cairo_line_to(cr, 0, -80);
    cairo_stroke(cr);
    roundedRect(cr, -34, -88, 68, 18, 5);
    fillOutlined(cr, hex(0x2e2220), k_Ol, 3);
    roundedRect(cr, -34, 70, 68, 18, 5);
    fillOutlined(cr, hex(0x2e2220), k_Ol, 3);
    ellipsePath(cr, 0, 0, 62, 78);
    cairo_pattern_t* glow = cairo_pattern_create_radial(-12, -18, 6, 0, 0, 80);
    cairo_pattern_add_color_stop_rgb(glow, 0, 1, 0.55, 0.4);
    cairo_pattern_add_color_stop_rgb(glow, 1, 0.78, 0.12, 0.14);
    cairo_set_source(cr, glow);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glow);
    setColour(cr, k_Ol);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    setColour(cr, hex(0x8a1418, 0.6));
    cairo_set_line_width(cr, 2.5);
    for (int i = -2; i <= 2; ++i) {
        // The ribs follow the body, an ellipse of radii 62 and 78: the half width is about 58.5 at
        // height 26 and 46.2 at 52. Past i = 3 the root would be of a negative number.
        ellipsePath(cr, 0, i * 26, 62 * std::sqrt(1 - (i * 26.0 / 78) * (i * 26.0 / 78)), 6);
        cairo_stroke(cr);
    }
    // The tassel.
    setColour(cr, hex(0x2e2220));
    cairo_move_to(cr, -6, 88);
    cairo_line_to(cr, 6, 88);
    cairo_line_to(cr, 10, 120);
    cairo_line_to(cr, -10, 120);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void conveyor(cairo_t* cr, double x, double y, double w, double h, int phase) {
    // Steel rails with the chain of slats between them.
    roundedRect(cr, x, y + h * 0.18, w, h * 0.7, 10);
    fillVerticalOutlined(cr, y + h * 0.18, hex(0xd8dde2), y + h * 0.88, hex(0x9aa3ad), k_Ol, 3);
    setColour(cr, hex(0x7d8791, 0.8));
    cairo_set_line_width(cr, 3);
    // The slats repeat every 36, so only the remainder of the shift counts: phase 3 moves them 51
    // - 36 = 15.
    for (double sx = x + std::fmod(phase * 17.0, 36); sx < x + w; sx += 36) {
        cairo_move_to(cr, sx, y + h * 0.24);
        cairo_line_to(cr, sx + 8, y + h * 0.82);
    }
    cairo_stroke(cr);
    roundedRect(cr, x, y + h * 0.82, w, h * 0.16, 6);
    fillVerticalOutlined(cr, y + h * 0.82, hex(0xb8c0c8), y + h, hex(0x6d7680), k_Ol, 3);
    // Plates riding on the belt.
    const double scale = h / 150.0;
    const int kinds[] = {k_TunaNigiri, k_EggNigiri, k_IkuraGunkan,    k_ShrimpNigiri,
                         k_TunaRoll,   k_UniGunkan, k_FlounderNigiri, k_FattyTunaNigiri};
    const double pitch = 190 * scale;
    int n = phase;
    // At h = 150 the pitch is 190 and the shift wraps at 57: phase 2 gives 80 - 57 = 23, so the
    // first plate is at x + 108.5. h must be above 0, or px would never advance, and phase must
    // not be negative, since n picks from kinds.
    for (double px = x + pitch * 0.45 + std::fmod(phase * 40.0 * scale, pitch * 0.3); px < x + w;
         px += pitch, ++n) {
        drawPlateAt(cr, n % 4, px, y + h * 0.44, scale * 0.95);
        drawSushiAt(cr, kinds[n % 8], px, y + h * 0.38, scale * 0.9);
    }
}

void paperCard(cairo_t* cr, double x, double y, double w, double h, double radius) {
    roundedRect(cr, x + 4, y + 8, w, h, radius);
    setColour(cr, hex(0x5a3418, 0.3));
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, radius);
    fillVerticalOutlined(cr, y, pal::k_WoodLight, y + h, pal::k_WoodDeep, k_Ol, 4);
    // The paper is inset 14 on all sides, so w and h have to be more than 28.
    roundedRect(cr, x + 14, y + 14, w - 28, h - 28, radius * 0.6);
    fillVerticalOutlined(cr, y, hex(0xfffaf0), y + h, pal::k_Paper, hex(0xc89a66), 3);
}

}  // namespace art
