/*
 * Paints one full-screen story page back to front: wall and curtain, title, scene, wooden counter,
 * mascot and plates, then the text card. drawStoryPage fetches the words, hands them to one of two
 * page painters and finishes with a strip along the bottom. Heights are fixed numbers and much of
 * the horizontal layout follows `w`, though some positions are fixed too, so moving one piece
 * means checking its neighbours. What is drawn later covers what came before, which makes the
 * order of calls part of the layout.
 */
#include "tools/art/story.h"

#include <string>
#include <string_view>

#include "tools/art/lettering.h"
#include "tools/art/mascot.h"
#include "tools/art/palette.h"
#include "tools/art/plates.h"
#include "tools/art/scenery.h"
#include "tools/art/shapes.h"
#include "tools/art/sushi.h"

namespace art {
namespace {

const Colour k_Ol = pal::k_Outline;

// The views point at string literals, which live as long as the program, so the struct can be
// copied freely.
struct PageText {
    std::string_view title;
    std::string_view body;
    std::string_view tap;
};

// What the two pages tell: the sushi bar, then how eating works.
PageText pageText(int page, bool english) {
    // Page 0 has its own text; any other number gets the second page's, matching the choice in
    // drawStoryPage.
    if (page == 0) {
        if (english)
            return {"Welcome to the sushi bar!",
                    "Sushi come round on plates\nof four colours: yellow, green,\nred and blue. Eat as "
                    "many\nas you can!",
                    "Tap to go on"};
        return {"まわるおすし屋さんへ ようこそ！",
                "きいろ・みどり・あか・あおの\n4色のおさらにのって、\nおすしが次々やってきます。\nたくさん食"
                "べてね！",
                "タップしてつぎへ"};
    }
    if (english)
        return {"How to eat",
                "Swap two sushi whose plates\nshare a colour. Line up three\nor more of a kind, and "
                "they\nare eaten. Itadakimasu!",
                "Tap to start"};
    return {"食べかた",
            "同じ色のおさら同士なら\nおすしを入れかえられます。\n同じおすしを3つならべると\nパクッと食べられ"
            "るよ！",
            "タップしてはじめる"};
}

void titleRibbon(cairo_t* cr, double cx, double y, double w, std::string_view text) {
    roundedRect(cr, cx - w / 2, y, w, 110, 24);
    fillVerticalOutlined(cr, y, pal::k_Lacquer.lighter(0.2), y + 110, pal::k_LacquerDeep, k_Ol, 5);
    // The gold frame sits 12 inside the ribbon on each side, hence 86 high within 110.
    roundedRect(cr, cx - w / 2 + 12, y + 12, w - 24, 86, 16);
    setColour(cr, pal::k_Gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    TextStyle style;
    style.size = 60;
    style.fill = pal::k_White;
    style.outline = pal::k_LacquerDeep.darker(0.3);
    style.outlineWidth = 4;
    style.shadowOffset = 3;
    drawText(cr, text, style, cx, y + 55, w - 60);
}

void textCard(cairo_t* cr, int w, const PageText& text) {
    // The card ends at 1780, which leaves 20 before the bottom strip begins at 1800.
    paperCard(cr, 50, 1260, w - 100, 520, 40);
    TextStyle body;
    body.size = 54;
    body.fill = hex(0x4a2a1e);
    body.bold = true;
    drawParagraph(cr, text.body, body, 110, 1310, 96);
    TextStyle tap;
    tap.size = 40;
    tap.fill = hex(0xb8262e);
    // A string_view cannot be joined to a literal with +, hence the std::string; the temporary
    // lives until the call returns. The right edge, w - 110, mirrors the paragraph's left inset of
    // 110.
    drawText(cr, std::string(text.tap) + "  ▶", tap, w - 110, 1735, 600, Align::Right);
}

void pageOne(cairo_t* cr, int w, int h, const PageText& text) {
    wall(cr, 0, 0, w, h);
    noren(cr, -20, 0, w + 40, 260, 5, pal::k_Indigo);
    lantern(cr, 90, 420, 0.8);
    lantern(cr, 990, 420, 0.8);
    titleRibbon(cr, w / 2.0, 300, 900, text.title);
    conveyor(cr, -40, 470, w + 80, 190, 2);
    // The counter is painted before the mascot and plates, which stand in front of it.
    woodPanel(cr, 0, 1080, w, h - 1080, 0, false);
    MascotPose pose;
    pose.cx = w / 2.0;
    pose.feetY = 1210;
    pose.scale = 1.05;
    pose.mouth = Mouth::Grin;
    pose.leftArm = 30;
    pose.rightArm = 150;
    drawMascot(cr, pose);
    // Four plates along the counter, one of each colour.
    const int kinds[] = {k_TunaNigiri, k_EggNigiri, k_ShrimpNigiri, k_IkuraGunkan};
    for (int i = 0; i < 4; ++i) {
        // Two plates on each side leave the middle to the mascot: at w = 1080 the centres are 120,
        // 270, 810 and 960.
        const double x = i < 2 ? 120 + i * 150 : w - 120 - (3 - i) * 150;
        // `i` doubles as the plate's colour number.
        drawPlateAt(cr, i, x, 1150, 0.95);
        drawSushiAt(cr, kinds[i], x, 1142, 0.9);
    }
    textCard(cr, w, text);
}

// A double-headed arrow between two cells: the swap.
void swapArrow(cairo_t* cr, double x, double y0, double y1) {
    // The whole arrow is drawn dark and 6 larger on every side, then again in white, which leaves
    // the dark rim as an outline.
    for (int pass = 0; pass < 2; ++pass) {
        const Colour ink = pass == 0 ? k_Ol : pal::k_White;
        const double grow = pass == 0 ? 6 : 0;
        setColour(cr, ink);
        cairo_set_line_width(cr, 12 + 2 * grow);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The shaft stops 30 short of each tip while the white heads reach back 40, so they
        // overlap by 10 and show no gap.
        cairo_move_to(cr, x, y0 + 30);
        cairo_line_to(cr, x, y1 - 30);
        cairo_stroke(cr);
        for (int end = 0; end < 2; ++end) {
            const double tip = end == 0 ? y0 - grow : y1 + grow;
            const double base = end == 0 ? y0 + 40 + grow : y1 - 40 - grow;
            cairo_move_to(cr, x, tip);
            cairo_line_to(cr, x - 28 - grow, base);
            cairo_line_to(cr, x + 28 + grow, base);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    }
}

void pageTwo(cairo_t* cr, int w, int h, const PageText& text) {
    wall(cr, 0, 0, w, h);
    noren(cr, -20, 0, w + 40, 160, 6, pal::k_Indigo);
    titleRibbon(cr, w / 2.0, 200, 700, text.title);
    // A small board: the middle row is about to line up three tuna after one swap.
    const double bx = 135;
    const double by = 360;
    // The board is 5 cells of 150 wide and 3 high, with a frame of 24 around it.
    roundedRect(cr, bx - 24, by - 24, 3 * 150 + 48 + 300, 3 * 150 + 48, 26);
    fillVerticalOutlined(cr, by, pal::k_Lacquer.lighter(0.1), by + 450, pal::k_LacquerDeep, k_Ol, 5);
    roundedRect(cr, bx, by, 3 * 150 + 300, 450, 10);
    fillVertical(cr, by, hex(0xf6d9a8), by + 450, hex(0xd9ad70));
    // fillVertical keeps its path, which would otherwise be carried into the next shape.
    cairo_new_path(cr);
    const int kinds[3][5] = {{k_EggNigiri, k_IkuraGunkan, k_TunaNigiri, k_UniGunkan, k_TunaRoll},
                             {k_TunaNigiri, k_TunaNigiri, k_ShrimpNigiri, k_FlounderNigiri, k_EggNigiri},
                             {k_UniGunkan, k_TunaRoll, k_EggNigiri, k_ShrimpNigiri, k_IkuraGunkan}};
    // Keep both tables in step: the tuna at row 0, column 2 and the shrimp below it share plate
    // colour 2, so the swap is allowed and gives the middle row three tuna.
    const int colours[3][5] = {{1, 3, 2, 0, 1}, {2, 2, 2, 3, 0}, {0, 1, 3, 2, 1}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 5; ++c) {
            const double x = bx + c * 150;
            const double y = by + r * 150;
            cairo_save(cr);
            // Plate and piece are both drawn from the cell's top left corner, so moving the origin
            // places them together.
            cairo_translate(cr, x, y);
            drawPlate(cr, colours[r][c],
                      (r == 1 && c < 3) || (r == 0 && c == 2) ? PlateLook::Glow : PlateLook::Normal);
            drawSushi(cr, kinds[r][c], Shade::Normal);
            cairo_restore(cr);
        }
    }
    // The arrow runs from y 430 to 590, across the border at 510 between the two cells being
    // swapped, near their right edge at x 585.
    swapArrow(cr, bx + 2 * 150 + 132, by + 70, by + 230);
    setColour(cr, pal::k_Gold);
    starPath(cr, bx + 40, by + 150, 24, 8, 4);
    starPath(cr, bx + 250, by + 300, 18, 6, 4);
    cairo_fill(cr);
    // The counter ends at 1260, where the text card begins.
    woodPanel(cr, 0, 880, w, 380, 0, false);
    MascotPose pose;
    pose.cx = w / 2.0;
    pose.feetY = 1250;
    pose.scale = 0.78;
    pose.eyes = Eyes::Happy;
    pose.mouth = Mouth::Open;
    pose.holdsPlate = true;
    drawMascot(cr, pose);
    drawPlateAt(cr, k_Yellow, 200, 1180, 0.9);
    drawSushiAt(cr, k_UniGunkan, 200, 1172, 0.85);
    drawPlateAt(cr, k_Blue, w - 200, 1180, 0.9);
    drawSushiAt(cr, k_TunaRoll, w - 200, 1172, 0.85);
    textCard(cr, w, text);
}

}  // namespace

void drawStoryPage(cairo_t* cr, int page, bool english, int w, int h) {
    const PageText text = pageText(page, english);
    if (page == 0)
        pageOne(cr, w, h, text);
    else
        pageTwo(cr, w, h, text);
    // The bottom strip below the card.
    cairo_rectangle(cr, 0, 1800, w, h - 1800);
    fillVertical(cr, 1800, hex(0x9a6a3e), h, hex(0x7e5430));
    cairo_new_path(cr);
}

}  // namespace art
