#include "tools/art/backgrounds.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/art/lettering.h"
#include "tools/art/palette.h"
#include "tools/art/plates.h"
#include "tools/art/scenery.h"
#include "tools/art/shapes.h"
#include "tools/art/sushi.h"

namespace art {
namespace {

constexpr double k_Pi = std::numbers::pi;
const Colour k_Ol = pal::k_Outline;

// The board's window in the playing screen's frame.
constexpr double k_WinX = 90;
// The window is 900 x 1050, which is 6 columns by 7 rows of the 150-pixel grid that
// drawBoardBackground rules. The lacquer frame, the rail and the cut-out follow these four values,
// but the panels above and the counter at y 1410 are fixed numbers and must be moved by hand.
constexpr double k_WinY = 310;
constexpr double k_WinW = 900;
constexpr double k_WinH = 1050;

// y is the counter's upper edge. The wood runs 10 pixels past both sides so that its ends fall
// outside the picture, and an 18-pixel light strip along the top makes the edge look lit.
void counter(cairo_t* cr, double y, double w, double h) {
    // The front edge of the bar counter, then its top.
    woodPanel(cr, -10, y, w + 20, h, 0, false);
    cairo_rectangle(cr, 0, y, w, 18);
    fillVertical(cr, y, hex(0xffe2b4), y + 18, pal::k_WoodLight);
    // An empty path here ensures that the stroke below draws the top line alone and not the
    // strip's other three sides.
    cairo_new_path(cr);
    setColour(cr, k_Ol);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
    cairo_stroke(cr);
}

// The inner line sits 8 pixels inside the card, so its size is 16 less each way: a 258 x 164 panel
// gets a 242 x 148 line. Both sides must be longer than 16.
void creamPanel(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, 22);
    fillVerticalOutlined(cr, y, hex(0xfffaf0), y + h, hex(0xf6e6c8), k_Ol, 4);
    roundedRect(cr, x + 8, y + 8, w - 16, h - 16, 16);
    setColour(cr, hex(0xd9a066, 0.8));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

/// The daily games' entry: a calendar page with its two rings, a mark for what the day offers (a
/// star for the day's stage, an infinity sign for the day's Endless) and "今日 TODAY", which reads
/// in both languages, so one picture serves both.
void dailyBadge(cairo_t* cr, double x, double y, double w, double h, bool endless) {
    roundedRect(cr, x + 4, y + 8, w, h, 22);
    setColour(cr, pal::k_Outline.withAlpha(0.25));
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, 22);
    fillVerticalOutlined(cr, y, pal::k_White, y + h, hex(0xf6ead6), k_Ol, 4);
    // The calendar's red top with its two rings.
    const double top = h * 0.3;
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, 22);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, top);
    fillVertical(cr, y, hex(0xe4544a), y + top, hex(0xb8322c));
    cairo_restore(cr);
    cairo_new_path(cr);
    setColour(cr, k_Ol);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, x, y + top);
    cairo_line_to(cr, x + w, y + top);
    cairo_stroke(cr);
    for (double rx : {x + w * 0.28, x + w * 0.72}) {
        roundedRect(cr, rx - 7, y - 14, 14, 30, 7);
        fillOutlined(cr, hex(0xd9d2c6), k_Ol, 3);
    }
    TextStyle label;
    label.size = top * 0.62;
    label.fill = pal::k_White;
    label.outline = k_Ol;
    label.outlineWidth = 3;
    drawText(cr, "今日 TODAY", label, x + w / 2, y + top / 2 + 2, w - 24);
    // The day's mark below.
    const double cx = x + w / 2;
    const double cy = y + top + (h - top) / 2;
    const double r = (h - top) * 0.32;
    if (endless) {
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
    } else {
        starPath(cr, cx, cy, r * 1.25, r * 0.55, 5, 0);
        fillOutlined(cr, pal::k_PlateYellow, k_Ol, 3.5);
    }
}

}  // namespace

void drawTitleBackground(cairo_t* cr, int w, int h) {
    wall(cr, 0, 0, w, h);
    noren(cr, -20, 0, w + 40, 300, 5, pal::k_Indigo);
    lantern(cr, 80, 470, 0.9);
    lantern(cr, 1000, 470, 0.9);
    // A shelf of tea cups behind the counter, and the conveyor in front of it.
    woodPanel(cr, 0, 640, w, 30, 6, true);
    conveyor(cr, -40, 690, w + 80, 170, 0);
    // Light falling on the wall from the lanterns.
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2.0, 1100, 50, w / 2.0, 1100, 900);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.8, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.8, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    counter(cr, 1600, w, h - 1600);
    // Today's Endless, at the conveyor's right end: the title takes its touches there.
    dailyBadge(cr, 845, 700, 220, 160, true);
    // A tea cup and a soy dish on the counter.
    roundedRect(cr, 880, 1660, 90, 100, 20);
    fillVerticalOutlined(cr, 1660, hex(0x8fb89a), 1760, hex(0x4f7a5e), k_Ol, 4);
    setColour(cr, pal::k_White.withAlpha(0.7));
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 905 + i * 20, 1690);
        cairo_line_to(cr, 905 + i * 20, 1730);
    }
    cairo_stroke(cr);
    ellipsePath(cr, 800, 1760, 50, 16);
    fillOutlined(cr, pal::k_White, k_Ol, 4);
    ellipsePath(cr, 800, 1758, 34, 9);
    setColour(cr, hex(0x3a1a0e));
    cairo_fill(cr);
}

void drawMenuBackground(cairo_t* cr, int w, int h) {
    wall(cr, 0, 0, w, h);
    noren(cr, -20, 0, w + 40, 120, 6, pal::k_Indigo);
    lantern(cr, 60, 1560, 0.55);
    counter(cr, 1690, w, h - 1690);
}

// Needs a target with an alpha channel, since the window is made by erasing. The lacquer frame is
// a solid shape that covers the window area too, so the hole exists only once the clear near the
// end has run, and whatever was in that area before is lost.
void drawPlayFrame(cairo_t* cr, int w, int h) {
    // Everything opaque first, the window cut out last.
    woodPanel(cr, 0, 0, w, h, 0, true);
    noren(cr, -20, 0, w + 40, 56, 6, pal::k_Indigo);
    // Score and combo panels, and the mode sign's panel.
    creamPanel(cr, 108, 84, 258, 164);
    // The three panels end at y 248 and 254, above the lacquer frame's outer edge at 288, so the
    // frame drawn later doesn't cut into them.
    creamPanel(cr, 478, 84, 258, 164);
    creamPanel(cr, 812, 58, 226, 196);
    // The counter below the board, with a mat for the two buttons.
    counter(cr, 1410, w, h - 1410);
    // The mat begins at 1396, 14 pixels above the counter's edge, so it has to be drawn after the
    // counter to lie over it.
    roundedRect(cr, 60, 1396, 318, 156, 30);
    fillVerticalOutlined(cr, 1396, hex(0x6e4222), 1552, hex(0x4e2c18), k_Ol, 4);
    // A band of plain wood along the bottom where the mission news scrolls past.
    cairo_rectangle(cr, 0, 1830, w, h - 1830);
    fillVertical(cr, 1830, hex(0x9a6a3e), h, hex(0x7e5430));
    cairo_new_path(cr);
    // The lacquered frame round the window; its lower edge is the rail the new rows rise from.
    roundedRect(cr, k_WinX - 22, k_WinY - 22, k_WinW + 44, k_WinH + 44, 26);
    fillVerticalOutlined(cr, k_WinY, pal::k_Lacquer.lighter(0.1), k_WinY + k_WinH, pal::k_LacquerDeep, k_Ol,
                         5);
    // The gold line runs 9 pixels outside the window and is 5 wide, so it covers 6.5 to 11.5
    // pixels from the edge and the clear doesn't touch it.
    roundedRect(cr, k_WinX - 9, k_WinY - 9, k_WinW + 18, k_WinH + 18, 12);
    setColour(cr, pal::k_Gold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The rail covers y 1360 to 1394, hiding the frame's lower border and reaching 12 pixels
    // beyond it.
    cairo_rectangle(cr, k_WinX - 22, k_WinY + k_WinH, k_WinW + 44, 34);
    fillVertical(cr, k_WinY + k_WinH, hex(0xc8d0d8), k_WinY + k_WinH + 34, hex(0x7d8791));
    cairo_new_path(cr);
    setColour(cr, k_Ol);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, k_WinX - 22, k_WinY + k_WinH + 34);
    cairo_line_to(cr, k_WinX + k_WinW + 22, k_WinY + k_WinH + 34);
    cairo_stroke(cr);
    // Rivets step by 60 from x 110 to 950, fifteen in all, and sit 17 pixels down, halfway through
    // the 34-pixel rail.
    for (double rx = k_WinX; rx < k_WinX + k_WinW; rx += 60) {
        ellipsePath(cr, rx + 20, k_WinY + k_WinH + 17, 8, 8);
        fillOutlined(cr, hex(0xe8eef2), k_Ol, 2);
    }
    // The window itself: fully transparent, with a soft shadow just inside the top edge.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // The clear operator ignores the source colour and sets colour and alpha to zero inside the
    // rectangle.
    cairo_rectangle(cr, k_WinX, k_WinY, k_WinW, k_WinH);
    cairo_fill(cr);
    // Normal blending must return before the shadow is drawn, or the shadow would erase too; it
    // also hands the context back in its usual mode.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_rectangle(cr, k_WinX, k_WinY, k_WinW, 16);
    fillVertical(cr, k_WinY, hex(0x2a140a, 0.45), k_WinY + 16, hex(0x2a140a, 0));
    cairo_new_path(cr);
}

// The grid lines keep a pitch of 150 whatever the size, so a width of 900 gives six columns. For a
// picture 1050 high the last horizontal line lies on the bottom edge.
void drawBoardBackground(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, hex(0x7a4a2a), h, hex(0x5a3219));
    cairo_new_path(cr);
    setColour(cr, hex(0x4a2812, 0.5));
    cairo_set_line_width(cr, 3);
    for (int i = 1; i < 6; ++i) {
        cairo_move_to(cr, i * 150, 0);
        cairo_line_to(cr, i * 150, h);
    }
    for (int j = 1; j < 8; ++j) {
        cairo_move_to(cr, 0, j * 150);
        cairo_line_to(cr, w, j * 150);
    }
    cairo_stroke(cr);
}

// The plain base colour stays visible between the slats as the dark gaps of the mat, so it has to
// go down first.
void drawBoardTile(cairo_t* cr, int w, int h) {
    // A square of the bar counter's bamboo mat.
    cairo_rectangle(cr, 0, 0, w, h);
    setColour(cr, hex(0xe9c48e));
    cairo_fill(cr);
    for (int i = 0; i < 10; ++i) {
        const double y = i * h / 10.0;
        // A slat is 2 pixels shorter than its share of the height: at h = 150 the pitch is 15, the
        // slat 13 and the gap 2. The height must be above 20 for a slat to remain.
        cairo_rectangle(cr, 0, y + 1, w, h / 10.0 - 2);
        fillVertical(cr, y, hex(0xf6d9a8), y + h / 10.0, hex(0xd9ad70));
        cairo_new_path(cr);
    }
    setColour(cr, hex(0x9c6235, 0.55));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, w * 0.3, 0);
    cairo_line_to(cr, w * 0.3, h);
    cairo_move_to(cr, w * 0.7, 0);
    cairo_line_to(cr, w * 0.7, h);
    cairo_stroke(cr);
    // A 2-pixel line centred 1 pixel in covers exactly the outer two pixels, so none of the border
    // is cut off.
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    setColour(cr, hex(0x9c6235, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void drawLogo(cairo_t* cr, int w, int h) {
    (void)h;
    // The name in round letters, each in a plate colour, over a lacquer ribbon.
    const std::string letters[] = {"P", "l", "a", "t", "e", "w", "i", "s", "e"};
    const Colour colours[] = {pal::k_PlateRed, pal::k_PlateYellow, pal::k_PlateGreen, pal::k_PlateBlue};
    // Slot widths, one for each letter and in the same order; the loop of nine below relies on
    // both arrays having nine entries. They add up to 854, so a picture 1000 wide starts the word
    // at x 73.
    const double widths[] = {118, 60, 104, 74, 104, 140, 58, 92, 104};
    double total = 0;
    for (double lw : widths)
        total += lw;
    double x = (w - total) / 2;
    for (int i = 0; i < 9; ++i) {
        TextStyle style;
        style.size = 210;
        style.fill = colours[i % 4];
        style.outline = k_Ol;
        style.outlineWidth = 12;
        style.shadowOffset = 10;
        // Even letters sit at y 260 and odd ones at 240, which gives the word its bounce.
        const double cy = 250 + ((i % 2) ? -10 : 10);
        drawText(cr, letters[i], style, x + widths[i] / 2, cy, widths[i] + 40);
        TextStyle shineStyle = style;
        shineStyle.outlineWidth = 0;
        shineStyle.shadowOffset = 0;
        shineStyle.fill = pal::k_White.withAlpha(0.35);
        cairo_save(cr);
        // The letter is drawn again in faint white, clipped to the part more than 30 pixels above
        // its centre. A clip can only shrink, so without the save and restore the following
        // letters would be cut off as well.
        cairo_rectangle(cr, x - 20, 0, widths[i] + 40, cy - 30);
        cairo_clip(cr);
        drawText(cr, letters[i], shineStyle, x + widths[i] / 2, cy, widths[i] + 40);
        cairo_restore(cr);
        x += widths[i];
    }
    // The ribbon with the subtitle.
    const double ry = 400;
    // The tails go down before the band, which then hides their inner ends. On the left the tips
    // are at x 60 and the notch at 90, and dir mirrors this for the right.
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? 150 : w - 150;
        const double dir = side == 0 ? -1 : 1;
        cairo_move_to(cr, x0, ry + 20);
        cairo_line_to(cr, x0 + dir * 90, ry + 20);
        cairo_line_to(cr, x0 + dir * 60, ry + 65);
        cairo_line_to(cr, x0 + dir * 90, ry + 110);
        cairo_line_to(cr, x0, ry + 110);
        cairo_close_path(cr);
        fillOutlined(cr, pal::k_LacquerDeep, k_Ol, 5);
    }
    roundedRect(cr, 150, ry, w - 300, 100, 20);
    fillVerticalOutlined(cr, ry, pal::k_Lacquer.lighter(0.2), ry + 100, pal::k_LacquerDeep, k_Ol, 5);
    roundedRect(cr, 162, ry + 10, w - 324, 80, 14);
    setColour(cr, pal::k_Gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    TextStyle sub;
    sub.size = 58;
    sub.fill = pal::k_White;
    sub.outline = pal::k_LacquerDeep.darker(0.3);
    sub.outlineWidth = 4;
    sub.letterSpacing = 6;
    drawText(cr, "まわる おすし パズル", sub, w / 2.0, ry + 50, w - 380);
    // Two plates riding along the ribbon's ends.
    drawPlateAt(cr, k_Red, 110, 520, 0.9);
    drawSushiAt(cr, k_TunaNigiri, 110, 512, 0.85);
    drawPlateAt(cr, k_Blue, w - 110, 520, 0.9);
    drawSushiAt(cr, k_IkuraGunkan, w - 110, 512, 0.85);
    setColour(cr, pal::k_White);
    // The three stars gather in one path, which the fill preserves so that the same shapes can be
    // outlined in gold.
    starPath(cr, 120, 110, 26, 8, 4);
    starPath(cr, w - 110, 90, 20, 6, 4);
    starPath(cr, w - 170, 380, 14, 4, 4);
    cairo_fill_preserve(cr);
    setColour(cr, pal::k_Gold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void drawTextPlate(cairo_t* cr, int w, int h) {
    paperCard(cr, 30, 16, w - 60, h - 36, 34);
    // Ruled lines under the four lines of text.
    setColour(cr, hex(0xe0c49a, 0.7));
    cairo_set_line_width(cr, 2);
    // The rules fall at y 118, 193, 268 and 343.
    for (int i = 0; i < 4; ++i) {
        const double y = 118 + i * 75;
        cairo_move_to(cr, 70, y);
        cairo_line_to(cr, w - 70, y);
    }
    cairo_stroke(cr);
    drawPlateAt(cr, k_Green, w - 92, h - 70, 0.5);
    drawSushiAt(cr, k_EggNigiri, w - 92, h - 74, 0.46);
}

void drawInfoPanel(cairo_t* cr, int w, int h) {
    paperCard(cr, 4, 4, w - 12, h - 16, 36);
    // A stack of plates in the four colours at the left, as a finished meal leaves them.
    for (int i = 0; i < 4; ++i) {
        const double y = h - 110 - i * 30;
        ellipsePath(cr, 95, y + 8, 64, 22);
        fillOutlined(cr,
                     (i == 0   ? pal::k_PlateYellow
                      : i == 1 ? pal::k_PlateGreen
                      : i == 2 ? pal::k_PlateRed
                               : pal::k_PlateBlue)
                         .darker(0.2),
                     k_Ol, 3.5);
        ellipsePath(cr, 95, y, 64, 22);
        fillOutlined(cr,
                     i == 0   ? pal::k_PlateYellow
                     : i == 1 ? pal::k_PlateGreen
                     : i == 2 ? pal::k_PlateRed
                              : pal::k_PlateBlue,
                     k_Ol, 3.5);
        ellipsePath(cr, 95, y, 44, 14);
        fillOutlined(cr, pal::k_White, k_Ol, 2.5);
    }
    drawSushiAt(cr, k_TunaRoll, 95, h - 250, 0.7);
    // The daily stage's entry in the left half of the free band above the plates (the right
    // half is kept for another entry); the stage menu takes its touches there.
    dailyBadge(cr, 40, 28, 380, 150, false);
}

void drawConveyorStrip(cairo_t* cr, int w, int h) {
    conveyor(cr, 0, 0, w, h, 1);
}

// Goes from far to near: sky, sun, mountain, clouds. The mountain's flat top is fixed at y 250, so
// the picture must be taller than that.
void drawBlueSky(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, hex(0x5fb4ee), h, hex(0xd2eefc));
    cairo_new_path(cr);
    // The sun.
    cairo_pattern_t* sun = cairo_pattern_create_radial(520, 90, 10, 520, 90, 120);
    cairo_pattern_add_color_stop_rgba(sun, 0, 1, 1, 0.9, 1);
    cairo_pattern_add_color_stop_rgba(sun, 0.35, 1, 0.95, 0.7, 0.9);
    cairo_pattern_add_color_stop_rgba(sun, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, sun);
    cairo_paint(cr);
    cairo_pattern_destroy(sun);
    // A far mountain with snow.
    cairo_move_to(cr, 40, h);
    cairo_line_to(cr, 260, 250);
    cairo_line_to(cr, 340, 250);
    cairo_line_to(cr, 600, h);
    cairo_close_path(cr);
    fillVerticalOutlined(cr, 250, hex(0x6f86b8), h, hex(0x4a5f94), hex(0x3a4a78), 3);
    cairo_move_to(cr, 260, 250);
    // The snow shares the two summit points with the mountain and hangs down in a zigzag between y
    // 290 and 310.
    cairo_line_to(cr, 340, 250);
    cairo_line_to(cr, 372, 300);
    cairo_line_to(cr, 340, 290);
    cairo_line_to(cr, 300, 310);
    cairo_line_to(cr, 262, 290);
    cairo_line_to(cr, 228, 300);
    cairo_close_path(cr);
    fillOutlined(cr, pal::k_White, hex(0x3a4a78), 3);
    // Clouds.
    const double clouds[][3] = {{120, 120, 1.0}, {420, 200, 0.8}, {560, 380, 1.1}, {90, 400, 0.7}};
    for (const auto& c : clouds) {
        cairo_new_path(cr);
        for (int k = 0; k < 4; ++k) {
            // Starting a new sub-path stops the arc from being joined to the previous circle by a
            // line. The circles are 34 apart with radius 30, times the cloud's scale, so they
            // overlap, and filling them as one path keeps the 0.95 alpha even where they do.
            cairo_new_sub_path(cr);
            cairo_arc(cr, c[0] + (k - 1.5) * 34 * c[2], c[1] - (k % 2) * 16 * c[2], 30 * c[2], 0, 2 * k_Pi);
        }
        setColour(cr, pal::k_White.withAlpha(0.95));
        cairo_fill(cr);
    }
}

}  // namespace art
