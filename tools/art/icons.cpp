/*
 * Draws the small pictures of the game's screens: the selection frame, stage icons, the nigiri
 * character's animation frames, the moves icon, sparkles, a chopstick rest and balls. The public
 * functions are independent and keep no state; an index, frame number or flag picks the variant.
 * The character's frames go through one helper that squeezes a single drawing, and that helper
 * adds the face on top. Some pictures follow w and h, while others use fixed coordinates and
 * ignore them.
 */
#include "tools/art/icons.h"

#include <cmath>
#include <numbers>

#include "tools/art/palette.h"
#include "tools/art/plates.h"
#include "tools/art/shapes.h"
#include "tools/art/sushi.h"

namespace art {
namespace {

constexpr double k_Pi = std::numbers::pi;
const Colour k_Ol = pal::k_Outline;

// The eight colours repeat, so index 8 would be the first again; the index must not be negative.
Colour tileColour(int index) {
    const Colour colours[] = {hex(0xd9413a), hex(0xe98a1c), hex(0xf0c21e), hex(0x3f9e4d),
                              hex(0x2f9ea0), hex(0x2f6fb8), hex(0x8a4fb0), hex(0xd95f8a)};
    return colours[index % 8];
}

// cy is the height of the eyes and s scales every distance and line width. Moods other than 0, 1
// and 2 get the flat eyes.
void face(cairo_t* cr, double cx, double cy, double s, int mood) {
    // mood 0 happy, 1 dizzy (> <), 2 swirl, 3 flat
    setColour(cr, pal::k_Ink);
    cairo_set_line_width(cr, 2.4 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * 11 * s;
        if (mood == 0) {
            ellipsePath(cr, ex, cy, 3.2 * s, 4 * s);
            cairo_fill(cr);
        } else if (mood == 1) {
            cairo_move_to(cr, ex - 4 * s, cy - 4 * s);
            cairo_line_to(cr, ex + 4 * s * side * 0 + 4 * s, cy);
            cairo_line_to(cr, ex - 4 * s, cy + 4 * s);
            cairo_stroke(cr);
        } else if (mood == 2) {
            // The radius grows by 0.18 * s a step while the angle grows by half a radian, so 24
            // points make a spiral of almost two turns that ends about 4 * s from the centre.
            for (int i = 0; i < 24; ++i) {
                const double a = i * 0.5;
                const double r = 0.3 * s * i * 0.6;
                const double x = ex + r * std::cos(a);
                const double y = cy + r * std::sin(a);
                if (i == 0)
                    cairo_move_to(cr, x, y);
                else
                    cairo_line_to(cr, x, y);
            }
            cairo_stroke(cr);
        } else {
            cairo_move_to(cr, ex - 4 * s, cy);
            cairo_line_to(cr, ex + 4 * s, cy);
            cairo_stroke(cr);
        }
    }
    if (mood == 0) {
        // Cairo's y axis points down, so the arc from 0.15 to 0.85 pi runs through the bottom of
        // the circle and makes a smile.
        cairo_arc(cr, cx, cy + 4 * s, 5 * s, 0.15 * k_Pi, 0.85 * k_Pi);
        cairo_stroke(cr);
        setColour(cr, pal::k_Cheek.withAlpha(0.8));
        ellipsePath(cr, cx - 19 * s, cy + 6 * s, 4 * s, 2.6 * s);
        ellipsePath(cr, cx + 19 * s, cy + 6 * s, 4 * s, 2.6 * s);
        cairo_fill(cr);
    } else {
        // The other moods share a small open mouth and have no cheeks.
        ellipsePath(cr, cx, cy + 8 * s, 3.5 * s, 3 * s);
        cairo_stroke(cr);
    }
}

// The little tuna nigiri friend, squeezed across by `turn` (1 front, 0.5 side) or squashed down.
void buddy(cairo_t* cr, double turn, bool mirrored, bool back, double squash, int mood) {
    cairo_save(cr);
    // Scaling is done about (50, 88), the foot of the figure, so a squashed frame sinks onto the
    // ground instead of floating. With squash 0.48 the sushi's centre at y 52 moves to 88 - 36 *
    // 0.48, about 70.7. The negative x scale mirrors the figure in place.
    cairo_translate(cr, 50, 88);
    cairo_scale(cr, turn * (mirrored ? -1 : 1), squash);
    cairo_translate(cr, -50, -88);
    drawSushiAt(cr, k_TunaNigiri, 50, 52, 0.68);
    // A side view moves the face 8 units towards the facing side before the squeeze, and mirroring
    // flips that shift as well. The back view has no face.
    if (!back) face(cr, 50 + (turn < 1 ? 8 : 0), 64, 1.0, mood);
    cairo_restore(cr);
}

}  // namespace

void drawSelectionFrame(cairo_t* cr, int w, int h) {
    (void)w;
    (void)h;
    roundedRect(cr, 8, 12, 114, 102, 18);
    setColour(cr, k_Ol);
    cairo_set_line_width(cr, 11);
    // The path is kept so that the gold can follow the same line. Gold 6 wide over dark 11 wide
    // leaves a 2.5-pixel dark edge on both sides.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 12, 0, 114);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.93, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 1, pal::k_GoldDeep.r, pal::k_GoldDeep.g, pal::k_GoldDeep.b);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    setColour(cr, pal::k_White);
    starPath(cr, 112, 16, 10, 3.5, 4);
    starPath(cr, 14, 108, 7, 2.5, 4);
    cairo_fill(cr);
}

// Indices below 8 give a coloured card with the sushi of that number, on plates that repeat after
// four. Higher indices give the grey card with the covered dish.
void drawStageIcon(cairo_t* cr, int index, int w, int h) {
    const bool cleared = index < 8;
    const Colour border = cleared ? tileColour(index) : hex(0x9a9088);
    roundedRect(cr, 3, 3, w - 6, h - 6, 16);
    if (cleared)
        fillVerticalOutlined(cr, 3, pal::k_Cream, h - 3, border.lighter(0.55), border.darker(0.25), 5);
    else
        fillVerticalOutlined(cr, 3, hex(0xe6ded4), h - 3, hex(0xcfc5b8), border, 5);
    if (cleared) {
        drawPlateAt(cr, index % 4, w / 2.0, h / 2.0 + 3, 0.58);
        drawSushiAt(cr, index, w / 2.0, h / 2.0, 0.55);
        return;
    }
    // A covered dish: not eaten yet.
    ellipsePath(cr, w / 2.0, h - 22, 36, 8);
    fillOutlined(cr, hex(0xb8b0a8), k_Ol, 2.5);
    cairo_move_to(cr, w / 2.0 - 32, h - 24);
    // The cover is one curve between the two ends of the base, with both control points at y 14 to
    // pull it up into a dome; closing the path draws the flat base.
    cairo_curve_to(cr, w / 2.0 - 32, 14, w / 2.0 + 32, 14, w / 2.0 + 32, h - 24);
    cairo_close_path(cr);
    fillVerticalOutlined(cr, 16, hex(0xf4f0ea), h - 24, hex(0xb8b0a8), k_Ol, 3);
    ellipsePath(cr, w / 2.0, 18, 6, 4.5);
    fillOutlined(cr, hex(0xd8d0c8), k_Ol, 2.5);
    shine(cr, w / 2.0 - 12, 32, 10, 6, 0.8);
}

void drawSushiBuddy(cairo_t* cr, int number, int w, int h) {
    (void)w;
    (void)h;
    // The shadow lies outside the figure's scaling, so it keeps its size and place through the
    // frames.
    groundShadow(cr, 50, 90, 30, 6, 0.3);
    // Frames 33 to 36 make one full turn: front, narrow side, back, mirrored side. In 29 and 30
    // the figure gets wider as it gets lower, which makes the squash look like soft weight.
    switch (number) {
        case 33:
            buddy(cr, 1, false, false, 1, 0);
            break;
        case 34:
            buddy(cr, 0.55, false, false, 1, 0);
            break;
        case 35:
            buddy(cr, 1, true, true, 1, 0);
            break;
        case 36:
            buddy(cr, 0.55, true, false, 1, 0);
            break;
        case 29:
            buddy(cr, 1.08, false, false, 0.72, 1);
            break;
        case 30:
            buddy(cr, 1.18, false, false, 0.48, 2);
            break;
        // Also takes numbers that have no case of their own: the flattest pose, 0.3 of the height,
        // with three stars above it.
        default:
            buddy(cr, 1.3, false, false, 0.3, 3);
            setColour(cr, pal::k_Gold);
            starPath(cr, 24, 56, 8, 3, 5);
            starPath(cr, 50, 48, 7, 3, 5, 0.4);
            starPath(cr, 76, 56, 8, 3, 5, 0.2);
            cairo_fill_preserve(cr);
            setColour(cr, k_Ol);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            break;
    }
}

void drawMovesIcon(cairo_t* cr, int w, int h) {
    (void)h;
    drawPlateAt(cr, k_Yellow, w / 2.0, 56, 0.6);
    // Chopsticks, ready for the next move.
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        // The sticks turn about their own upper ends, by 0.62 and 0.50 radians, so they fan out
        // slightly. The save and restore keep the second turn from adding to the first.
        cairo_translate(cr, 18 + i * 8, 20 + i * 3);
        cairo_rotate(cr, 0.62 - i * 0.12);
        roundedRect(cr, 0, -4, 88, 8, 4);
        fillVerticalOutlined(cr, -4, hex(0xc0703a), 4, hex(0x7a3e1c), k_Ol, 2.5);
        cairo_restore(cr);
    }
}

void drawSparkle(cairo_t* cr, int frame, int w, int h) {
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    // Frame 0 is the small sparkle with radius 15, and other frames use 23. The glow has the same
    // radius and fades to nothing there, so painting the whole surface leaves the rest alone.
    const double outer = frame == 0 ? 15 : 23;
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, outer);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.85, frame == 0 ? 0.5 : 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.85, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    starPath(cr, cx, cy, outer, outer * 0.22, 4);
    fillOutlined(cr, pal::k_White, pal::k_Gold, 2);
    if (frame == 1) {
        // A smaller star turned by an eighth of a circle puts short rays between the long ones.
        starPath(cr, cx, cy, outer * 0.55, outer * 0.12, 4, k_Pi / 4);
        setColour(cr, pal::k_Gold.withAlpha(0.9));
        cairo_fill(cr);
    }
}

void drawChopstickRest(cairo_t* cr, int w, int h) {
    // A little fish-shaped rest with chopsticks lying on it.
    cairo_move_to(cr, 22, h - 16);
    // The outline runs along the back, out round the tail fin and home along the belly, and the
    // two curves meet at the nose at x 22.
    cairo_curve_to(cr, 30, h - 34, 62, h - 34, 72, h - 18);
    cairo_line_to(cr, 86, h - 28);
    cairo_line_to(cr, 84, h - 10);
    cairo_line_to(cr, 72, h - 14);
    cairo_curve_to(cr, 60, h - 4, 30, h - 4, 22, h - 16);
    cairo_close_path(cr);
    fillVerticalOutlined(cr, h - 34, hex(0x8fc8e8), h - 4, hex(0x3d83d6), k_Ol, 2.5);
    ellipsePath(cr, 32, h - 18, 2.5, 2.5);
    setColour(cr, k_Ol);
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 4, 14 + i * 7);
        // The slight tilt lowers the right end by about 0.06 of the length, so 100 pixels of stick
        // drop 6.
        cairo_rotate(cr, 0.06);
        roundedRect(cr, 0, -3, w - 8, 6, 3);
        fillVerticalOutlined(cr, -3, hex(0xc0703a), 3, hex(0x7a3e1c), k_Ol, 2);
        cairo_restore(cr);
    }
}

void drawBall(cairo_t* cr, bool red, int w, int h) {
    const Colour base = red ? pal::k_PlateRed : pal::k_PlateYellow;
    // The 1.5-pixel inset leaves room for the outline, which reaches 0.75 beyond the path.
    ellipsePath(cr, w / 2.0, h / 2.0, w / 2.0 - 1.5, h / 2.0 - 1.5);
    // The gradient's inner circle lies up and to the left of the centre, which makes the flat disc
    // look like a lit ball.
    cairo_pattern_t* g = cairo_pattern_create_radial(w * 0.38, h * 0.35, 1, w / 2.0, h / 2.0, w / 2.0);
    const Colour hi = base.lighter(0.6);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, base.darker(0.2).r, base.darker(0.2).g, base.darker(0.2).b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, k_Ol);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    ellipsePath(cr, w * 0.36, h * 0.32, 3, 2);
    setColour(cr, pal::k_White.withAlpha(0.9));
    cairo_fill(cr);
}

}  // namespace art
