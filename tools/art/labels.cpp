/*
 * Paints the game's lettered signs, banners, badges and buttons, with the caller passing the
 * caption and the picture's size. Shapes go down back to front, so a later call covers an earlier
 * one: shadow or ribbon ends, body, sheen, icon and then the caption, which is given a width limit
 * to shrink into. Nothing is kept between calls except what stays set on the cairo context, so the
 * steps set their own colour and line width before stroking. Many offsets are fixed pixels, which
 * ties the layouts to the picture sizes they are called with.
 */
#include "tools/art/labels.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/art/calendar_tag.h"
#include "tools/art/lettering.h"
#include "tools/art/maker_pictures.h"
#include "tools/art/palette.h"
#include "tools/art/plates.h"
#include "tools/art/shapes.h"
#include "tools/art/sushi.h"

namespace art {
namespace {

constexpr double k_Pi = std::numbers::pi;
const Colour k_Ol = pal::k_Outline;

TextStyle whiteText(double size, double outline) {
    TextStyle style;
    style.size = size;
    style.fill = pal::k_White;
    style.outline = k_Ol;
    style.outlineWidth = outline;
    return style;
}

// A glossy band across the upper half of a shape, for the lacquered look of buttons and signs.
void gloss(cairo_t* cr, double x, double y, double w, double h, double r) {
    roundedRect(cr, x, y, w, h, r);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.05);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern once it is the source, so this gives up
    // just the local one.
    cairo_pattern_destroy(g);
}

// Cuts at the first newline only: "A\nB\nC" gives "A" and "B\nC". Without a newline, substr takes
// the whole text up to npos and the second part is empty.
void splitLines(std::string_view text, std::string& first, std::string& second) {
    const std::size_t nl = text.find('\n');
    first = std::string(text.substr(0, nl));
    second = nl == std::string_view::npos ? std::string() : std::string(text.substr(nl + 1));
}

// Several indices share a colour on purpose of the switch; those without a case, such as 8 to 11,
// fall to the brown default.
Colour badgeColour(int index) {
    switch (index) {
        case 0:
        case 7:
            return hex(0xd9413a);
        case 1:
        case 5:
        case 12:
            return hex(0xe98a1c);
        case 2:
            return hex(0xc73a52);
        case 3:
        case 6:
        case 13:
            return hex(0x3f9e4d);
        case 4:
            return hex(0x2f6fb8);
        default:
            return hex(0x8a5a3a);
    }
}

// Wraps after seven entries, so index 8 gets the colour of index 1. The index must not be
// negative, since the remainder would then be negative too.
Colour buttonColour(int index) {
    const Colour colours[] = {hex(0xd9413a), hex(0x3f9e4d), hex(0x2f6fb8), hex(0xe08a1e),
                              hex(0x8a4fb0), hex(0xc9912a), hex(0xd95f8a)};
    return colours[index % 7];
}

// Wraps at seven like buttonColour, so a button's sushi and colour repeat together. The same rule
// against negative indices holds.
int buttonSushi(int index) {
    const int kinds[] = {k_TunaNigiri,   k_IkuraGunkan, k_FattyTunaNigiri, k_EggNigiri,
                         k_ShrimpNigiri, k_UniGunkan,   k_FlounderNigiri};
    return kinds[index % 7];
}

void crownPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s, cy + s * 0.6);
    cairo_line_to(cr, cx - s * 1.1, cy - s * 0.5);
    cairo_line_to(cr, cx - s * 0.5, cy);
    cairo_line_to(cr, cx, cy - s * 0.8);
    cairo_line_to(cr, cx + s * 0.5, cy);
    cairo_line_to(cr, cx + s * 1.1, cy - s * 0.5);
    cairo_line_to(cr, cx + s, cy + s * 0.6);
    cairo_close_path(cr);
}

// A dark wooden shop sign with a gold edge: the headings of the menus.
void headingSign(cairo_t* cr, int w, int h) {
    roundedRect(cr, 3, 8, w - 6, h - 14, 22);
    fillVerticalOutlined(cr, 8, hex(0x7a4a2a), h - 6, hex(0x4e2c18), k_Ol, 4);
    roundedRect(cr, 12, 16, w - 24, h - 30, 16);
    setColour(cr, pal::k_Gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Wood grain.
    setColour(cr, hex(0x8a5a36, 0.5));
    cairo_set_line_width(cr, 2);
    // Four grain lines start at y 30, 50, 70 and 90 whatever the height is. Each move_to opens a
    // separate subpath, so one stroke draws them all without joining them. They stop 110 short of
    // both edges, which is where the callers put their end pictures.
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 110, 30 + i * 20);
        cairo_curve_to(cr, w * 0.4, 26 + i * 20, w * 0.6, 36 + i * 20, w - 110, 30 + i * 20);
    }
    cairo_stroke(cr);
}

// Call this after headingSign, or the sign would cover the words. The width limit comes from the
// caller because the end pictures take different amounts of room.
void headingTitle(cairo_t* cr, int w, int h, std::string_view text, double maxWidth) {
    TextStyle style = whiteText(58, 4);
    style.outline = hex(0x2e180c);
    style.shadowOffset = 3;
    drawText(cr, text, style, w / 2.0, h / 2.0 + 1, maxWidth);
}

}  // namespace

void drawComboLabel(cairo_t* cr, int w, int h, std::string_view text) {
    // A slanted flash: the combo shouts over the piece being eaten.
    cairo_save(cr);
    // The top edge sits 9 pixels further right than the bottom one (12 against 3 at the left),
    // which makes the slant. The 3 pixel inset keeps the outline inside the picture.
    cairo_move_to(cr, 12, 3);
    cairo_line_to(cr, w - 3, 3);
    cairo_line_to(cr, w - 12, h - 3);
    cairo_line_to(cr, 3, h - 3);
    cairo_close_path(cr);
    fillVerticalOutlined(cr, 3, hex(0xffd84a), h - 3, hex(0xff8a1c), k_Ol, 3);
    cairo_restore(cr);
    TextStyle style = whiteText(32, 3);
    style.outline = hex(0xb8261e);
    style.letterSpacing = 1;
    drawText(cr, text, style, w / 2.0, h / 2.0, w - 26);
}

// Expects two lines in the text: the first goes on the coloured band, the second on the bare wood
// below. The band spans y 10 to 58, so its line is centred on 34, and the second sits at a fixed
// 75.
void drawModeLabel(cairo_t* cr, int w, int h, std::string_view text, int mode) {
    std::string name;
    std::string sub;
    splitLines(text, name, sub);
    const Colour colours[] = {hex(0xd9413a), hex(0x3f9e4d), hex(0xe08a1e)};
    const Colour accent = colours[mode % 3];
    // A hanging wooden sign with the mode's colour as its band.
    roundedRect(cr, 4, 4, w - 8, h - 8, 16);
    fillVerticalOutlined(cr, 4, pal::k_WoodLight, h - 4, pal::k_Wood, k_Ol, 3.5);
    roundedRect(cr, 12, 10, w - 24, 48, 12);
    fillVerticalOutlined(cr, 10, accent.lighter(0.2), 58, accent.darker(0.1), k_Ol, 2.5);
    gloss(cr, 16, 12, w - 32, 20, 10);
    drawText(cr, name, whiteText(34, 3), w / 2.0, 34, w - 36);
    TextStyle small;
    small.size = 24;
    small.fill = hex(0x5a2e1a);
    drawText(cr, sub, small, w / 2.0, 75, w - 40);
}

void drawBanner(cairo_t* cr, int w, int h, std::string_view text, BannerKind kind, double gapFrom,
                double gapTo) {
    // These starting values are the Pause banner's; the other kinds override what differs, so
    // Failed keeps the white ink.
    Colour top = hex(0x3a62b0);
    Colour bottom = hex(0x24407e);
    Colour outline = pal::k_White;
    Colour ink = pal::k_White;
    Colour inkEdge = hex(0x1b2b58);
    switch (kind) {
        case BannerKind::Pause:
            break;
        case BannerKind::ClearA:
            top = hex(0xf0503f);
            bottom = hex(0xb8262e);
            inkEdge = hex(0x7e1620);
            ink = hex(0xfff3b0);
            break;
        case BannerKind::ClearB:
            top = hex(0xffe07a);
            bottom = hex(0xf0a51e);
            inkEdge = hex(0xb8262e);
            ink = pal::k_White;
            break;
        case BannerKind::Failed:
            top = hex(0x8a94a8);
            bottom = hex(0x5a6278);
            inkEdge = hex(0x2f3444);
            break;
        case BannerKind::GameOver:
            top = hex(0x5a2a4a);
            bottom = hex(0x2e1430);
            inkEdge = hex(0x1a0a1a);
            ink = hex(0xffd6e0);
            break;
    }
    // A tenth of the width, capped at 40: a banner 300 wide gets 30, and from 400 upwards it stays
    // 40.
    const double tail = std::min(40.0, w * 0.1);
    // Folded ribbon ends behind the band.
    for (int side = 0; side < 2; ++side) {
        // Both ends share one set of points, mirrored by dir. With a tail of 40 the left end runs
        // from x 2 to 66 while the band starts at 40, so 26 pixels are tucked under it. The point
        // at 0.6 of the tail cuts the swallowtail notch.
        const double x0 = side == 0 ? 2 : w - 2;
        const double dir = side == 0 ? 1 : -1;
        cairo_move_to(cr, x0, 22);
        cairo_line_to(cr, x0 + dir * tail * 1.6, 22);
        cairo_line_to(cr, x0 + dir * tail * 1.6, h - 6);
        cairo_line_to(cr, x0, h - 6);
        cairo_line_to(cr, x0 + dir * tail * 0.6, (22 + h - 6) / 2.0);
        cairo_close_path(cr);
        fillOutlined(cr, bottom.darker(0.3), k_Ol, 3);
    }
    roundedRect(cr, tail, 6, w - 2 * tail, h - 22, 10);
    fillVerticalOutlined(cr, 6, top, h - 16, bottom, k_Ol, 3.5);
    roundedRect(cr, tail + 6, 12, w - 2 * tail - 12, h - 34, 7);
    setColour(cr, outline.withAlpha(0.8));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    gloss(cr, tail + 8, 14, w - 2 * tail - 16, (h - 34) * 0.45, 6);
    TextStyle style = whiteText(h * 0.5, 4);
    style.fill = ink;
    style.outline = inkEdge;
    style.shadowOffset = 3;
    const double textY = (h - 16) / 2.0 + 6;
    // The default gap of 0 to 0 takes the other branch and centres the whole text. With w 600 and
    // a gap from 250 to 350, the first line ends at 240 and the second starts at 360, each with
    // 188 pixels to fit in. The gap must leave room on both sides, or those widths drop to zero or
    // below.
    if (gapTo > gapFrom) {
        std::string before;
        std::string after;
        splitLines(text, before, after);
        const double left = tail + 12;
        const double right = w - tail - 12;
        const double margin = 10;
        drawText(cr, before, style, gapFrom - margin, textY, gapFrom - margin - left, Align::Right);
        drawText(cr, after, style, gapTo + margin, textY, right - gapTo - margin, Align::Left);
    } else {
        drawText(cr, text, style, w / 2.0, textY, w - 2 * tail - 24);
    }
    // Just the two clear banners get stars, at opposite corners of the band. Both go into one
    // path, so a single fill paints them.
    if (kind == BannerKind::ClearA || kind == BannerKind::ClearB) {
        setColour(cr, kind == BannerKind::ClearA ? pal::k_Gold : pal::k_White);
        starPath(cr, tail + 16, 20, 10, 4, 5);
        starPath(cr, w - tail - 16, h - 30, 10, 4, 5);
        cairo_fill(cr);
    }
}

void drawLabelBadge(cairo_t* cr, int w, int h, std::string_view text, int index) {
    const Colour accent = badgeColour(index);
    // A radius of half the inner height rounds the ends into a pill.
    roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2.0);
    fillVerticalOutlined(cr, 2, accent.lighter(0.25), h - 2, accent.darker(0.1), k_Ol, 3);
    gloss(cr, 10, 5, w - 20, (h - 4) * 0.4, (h - 4) * 0.2);
    drawText(cr, text, whiteText(30, 3), w / 2.0, h / 2.0, w - 30);
}

void drawNewRecordMark(cairo_t* cr, int w, int h, std::string_view text) {
    // A gold tag with a notch, like a price flag on a sushi plate.
    cairo_move_to(cr, 14, 3);
    cairo_line_to(cr, w - 3, 3);
    cairo_line_to(cr, w - 14, h / 2.0);
    cairo_line_to(cr, w - 3, h - 3);
    cairo_line_to(cr, 14, h - 3);
    cairo_line_to(cr, 3, h / 2.0);
    cairo_close_path(cr);
    fillVerticalOutlined(cr, 3, hex(0xfff08a), h - 3, pal::k_GoldDeep, k_Ol, 3);
    TextStyle style = whiteText(26, 3);
    style.outline = hex(0xb8261e);
    drawText(cr, text, style, w / 2.0, h / 2.0, w - 34);
}

// The offsets of 2 in four plates and 3 in seven sushi keep the two ends different. Index 1, for
// example, gives plates 1 and 3 and sushi entries 1 and 4.
void drawHeading(cairo_t* cr, int w, int h, std::string_view text, int index) {
    headingSign(cr, w, h);
    drawPlateAt(cr, index % 4, 62, h / 2.0 + 1, 0.56);
    drawSushiAt(cr, buttonSushi(index), 62, h / 2.0 - 2, 0.5);
    drawPlateAt(cr, (index + 2) % 4, w - 62, h / 2.0 + 1, 0.56);
    drawSushiAt(cr, buttonSushi(index + 3), w - 62, h / 2.0 - 2, 0.5);
    // Leaves 130 pixels free at each end for the plates centred 62 from the edges.
    headingTitle(cr, w, h, text, w - 260);
}

void drawStageMenuHeading(cairo_t* cr, int w, int h, std::string_view text, bool english) {
    headingSign(cr, w, h);
    // The entries stand inside the sign's gold edge, the calendar's rings rising above its top.
    constexpr double k_TileW = 112;
    constexpr double k_TileH = 80;
    // Centred, then lowered by 3 to make room for the rings: with h 120 the tiles span y 23 to
    // 103, and the rings rise 14 * 0.7 = 9.8 above that.
    const double tileY = h / 2.0 - k_TileH / 2 + 3;
    // The share of 0.38 matches the one drawMakeTile uses for its dark top, so the two words stand
    // level. Changing one means changing the other.
    drawCalendarTag(cr, 20, tileY, k_TileW, k_TileH, DayMark::Stage, english ? "Today" : "今日", {0.7, 0.38});
    drawMakeTile(cr, w - 20 - k_TileW, tileY, k_TileW, k_TileH, english ? "Make" : "つくる");
    // Takes off each tile with its 20 pixel margin and a 14 pixel gap, 292 in all.
    headingTitle(cr, w, h, text, w - 2 * (20 + k_TileW + 14));
}

void drawInfoPlate(cairo_t* cr, int w, int h, std::string_view text) {
    (void)h;
    std::string first;
    std::string second;
    splitLines(text, first, second);
    const double rowH = 84;
    // The rows cover y 10 to 94 and 118 to 202 regardless of h, so the picture has to be taller
    // than that.
    const double rows[] = {10, 118};
    const std::string words[] = {first, second};
    const Colour colours[] = {hex(0x3f9e4d), hex(0x2f6fb8)};
    for (int i = 0; i < 2; ++i) {
        roundedRect(cr, 4, rows[i], w - 16, rowH, rowH / 2);
        fillVerticalOutlined(cr, rows[i], colours[i].lighter(0.25), rows[i] + rowH, colours[i].darker(0.1),
                             k_Ol, 3.5);
        gloss(cr, 16, rows[i] + 4, w - 40, rowH * 0.38, rowH * 0.18);
        drawPlateAt(cr, i == 0 ? k_Yellow : k_Red, 50, rows[i] + rowH / 2, 0.5);
        drawSushiAt(cr, i == 0 ? k_TunaNigiri : k_EggNigiri, 50, rows[i] + rowH / 2 - 3, 0.45);
        // Right-aligned at w - 34 with a limit of w - 140, a long word reaches back to x 106 at
        // most, clear of the plate centred on 50.
        drawText(cr, words[i], whiteText(46, 3.5), w - 34, rows[i] + rowH / 2, w - 140, Align::Right);
    }
}

void drawMenuButton(cairo_t* cr, int w, int h, std::string_view text, int index, bool pressed, bool english) {
    const Colour accent = buttonColour(index);
    // Pressed brightens both ends of the gradient; the gold ring further down is the other sign of
    // it.
    const Colour top = pressed ? accent.lighter(0.45) : accent.lighter(0.15);
    const Colour bottom = pressed ? accent.lighter(0.05) : accent.darker(0.15);
    const double y0 = 14;
    const double bh = h - 28;
    // The button slides in from the left edge, so its left end is off the picture.
    roundedRect(cr, -40, y0 + 6, w - 4 + 40, bh, bh / 2);
    setColour(cr, k_Ol.withAlpha(0.35));
    cairo_fill(cr);
    roundedRect(cr, -40, y0, w - 10 + 40, bh, bh / 2);
    fillVerticalOutlined(cr, y0, top, y0 + bh, bottom, k_Ol, 4.5);
    if (pressed) {
        roundedRect(cr, -40, y0 + 7, w - 24 + 40, bh - 14, (bh - 14) / 2);
        setColour(cr, pal::k_Gold);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    gloss(cr, 20, y0 + 8, w - 70, bh * 0.38, bh * 0.18);
    // The icon: a sushi on its plate in a round window.
    ellipsePath(cr, 100, y0 + bh / 2, 62, 62);
    fillOutlined(cr, pal::k_Cream, k_Ol, 4);
    drawPlateAt(cr, index % 4, 100, y0 + bh / 2 + 2, 0.78);
    drawSushiAt(cr, buttonSushi(index), 100, y0 + bh / 2 - 3, 0.72);
    if (index == 2 || index == 5) {
        crownPath(cr, 100, y0 + 20, 18);
        fillOutlined(cr, pal::k_Gold, k_Ol, 2.5);
    }
    TextStyle style = whiteText(70, 5);
    style.shadowOffset = 4;
    style.outline = accent.darker(0.6);
    if (index == 3) {
        // The lesson menu writes the lesson's number right after the word.
        const double right = english ? 452 : 492;
        drawText(cr, text, style, right, y0 + bh / 2, right - 185, Align::Right);
    } else {
        // Centres the word between the icon side at 195 and w - 60: with w 700 the centre is 417.5
        // and the limit 435.
        drawText(cr, text, style, 195 + (w - 60 - 195) / 2.0, y0 + bh / 2, w - 60 - 195 - 10);
    }
}

void drawStamp(cairo_t* cr, int w, int h, std::string_view text) {
    // A red seal, slightly turned, as if pressed by hand.
    const Colour ink = hex(0xd8282e, 0.92);
    cairo_save(cr);
    // Moving the origin to the centre makes the seal turn about its middle, and the caption at 0,
    // 0 tilts with it.
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, -0.06);
    roundedRect(cr, -w / 2.0 + 12, -h / 2.0 + 10, w - 24, h - 20, 16);
    setColour(cr, pal::k_White.withAlpha(0.75));
    // Keeps the path so that the red border below strokes the same outline.
    cairo_fill_preserve(cr);
    setColour(cr, ink);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    roundedRect(cr, -w / 2.0 + 22, -h / 2.0 + 19, w - 44, h - 38, 10);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    TextStyle style;
    style.size = 46;
    style.fill = ink;
    style.letterSpacing = 2;
    drawText(cr, text, style, 0, 0, w - 70);
    cairo_restore(cr);
}

void drawGuideSwitch(cairo_t* cr, int w, int h, std::string_view text, bool on) {
    roundedRect(cr, 4, 6, w - 8, h - 12, 24);
    fillVerticalOutlined(cr, 6, pal::k_Cream, h - 6, pal::k_Paper.darker(0.08), k_Ol, 3.5);
    // The toggle.
    const double tx = 24;
    const double ty = h / 2.0 - 30;
    const double tw = 130;
    const double th = 60;
    roundedRect(cr, tx, ty, tw, th, th / 2);
    if (on)
        fillVerticalOutlined(cr, ty, hex(0x6fd36a), ty + th, hex(0x3f9e4d), k_Ol, 3.5);
    else
        fillVerticalOutlined(cr, ty, hex(0xb8b0a8), ty + th, hex(0x8a8078), k_Ol, 3.5);
    // The knob sits at the centre of one of the track's round ends: x 124 when on, 54 when off.
    const double knobX = on ? tx + tw - th / 2 : tx + th / 2;
    ellipsePath(cr, knobX, ty + th / 2, th / 2 - 5, th / 2 - 5);
    fillVerticalOutlined(cr, ty, pal::k_White, ty + th, hex(0xe6ddd2), k_Ol, 3);
    TextStyle style;
    style.size = 50;
    style.fill = on ? hex(0x2f7a3a) : hex(0x6a625c);
    // Centres the caption between the track's end plus 18 and w - 20. With w 500 that is x 326,
    // with 306 to fit in.
    drawText(cr, text, style, (tx + tw + 18 + w - 20) / 2.0, h / 2.0, w - tx - tw - 40);
}

void drawLanguageButton(cairo_t* cr, int w, int h, std::string_view text, bool pressed) {
    const Colour accent = hex(0x2f6fb8);
    // As with the menu button, the left end lies off the picture; the added 30 cancels the
    // negative start, leaving the right end at w - 3.
    roundedRect(cr, -30, 3, w - 3 + 30, h - 6, (h - 6) / 2.0);
    fillVerticalOutlined(cr, 3, pressed ? accent.lighter(0.45) : accent.lighter(0.15), h - 3,
                         pressed ? accent : accent.darker(0.2), k_Ol, 3);
    if (pressed) {
        roundedRect(cr, -30, 8, w - 13 + 30, h - 16, (h - 16) / 2.0);
        setColour(cr, pal::k_Gold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    gloss(cr, 10, 6, w - 30, (h - 6) * 0.38, 8);
    // A little globe.
    const double gx = 34;
    const double gy = h / 2.0;
    ellipsePath(cr, gx, gy, 16, 16);
    fillOutlined(cr, hex(0x8fd0f5), k_Ol, 2.5);
    setColour(cr, k_Ol);
    cairo_set_line_width(cr, 1.8);
    ellipsePath(cr, gx, gy, 7, 16);
    // The move starts a new subpath, so the equator is not joined to the meridian ellipse and one
    // stroke draws both.
    cairo_move_to(cr, gx - 16, gy);
    cairo_line_to(cr, gx + 16, gy);
    cairo_stroke(cr);
    drawText(cr, text, whiteText(30, 3), (60 + w - 10) / 2.0, h / 2.0, w - 80);
}

}  // namespace art
