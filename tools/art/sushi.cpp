/*
 * Draws the sushi pieces, their shaded versions and the frames of one being eaten, in a cell whose
 * centre is (75, 75). Each piece is layered back to front: shadow, rice or nori, topping, then
 * highlights. paintKind picks the painter; drawSushi adds the shade, drawSushiAt places and scales
 * a piece, and drawEatingFrame cuts bites out of one. The painters share the context's current
 * path, so each step must know whether the one before kept the path or used it up. Scattered
 * details come from arithmetic and fixed tables, not from random numbers.
 */
#include "tools/art/sushi.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "tools/art/palette.h"
#include "tools/art/shapes.h"

namespace art {
namespace {

constexpr double k_Pi = std::numbers::pi;
constexpr double k_Line = 3;
const Colour k_Ol = pal::k_Outline;

void riceGrains(cairo_t* cr, double x, double y, double w, double h) {
    // Fixed grain positions, so every build draws the same rice.
    setColour(cr, pal::k_RiceShade);
    for (int i = 0; i < 14; ++i) {
        // The remainder wraps the steps of 37 and 23 back into the box, and the offsets of 5 and 4
        // keep each grain wholly inside it. With w = 94 and h = 34, grain 3 gives 111 mod 84 = 27
        // and 69 mod 26 = 17, so it lies at (x + 32, y + 21). The box must be wider than 10 and
        // higher than 8.
        const double gx = x + std::fmod(i * 37.0, w - 10) + 5;
        const double gy = y + std::fmod(i * 23.0, h - 8) + 4;
        ellipsePath(cr, gx, gy, 4.2, 2.2);
    }
    cairo_fill(cr);
}

void riceBed(cairo_t* cr, double cx, double cy, double w, double h) {
    // The shadow reaches 6 past the rice on either side and is centred just under its lower edge,
    // so a rim of it shows.
    groundShadow(cr, cx, cy + h / 2 + 2, w / 2 + 6, 10, 0.35);
    roundedRect(cr, cx - w / 2, cy - h / 2, w, h, h / 2.2);
    setColour(cr, pal::k_Rice);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    riceGrains(cr, cx - w / 2, cy - h / 2 + 6, w, h - 8);
    cairo_restore(cr);
    setColour(cr, k_Ol);
    cairo_set_line_width(cr, k_Line);
    cairo_stroke(cr);
}

// A slice of fish draped over the rice: thick in the middle, its two ends curling down.
void slicePath(cairo_t* cr, double cx, double cy, double w, double h) {
    const double l = cx - w / 2;
    const double r = cx + w / 2;
    // Drops any path still pending, so the callers can rebuild the slice after drawing its
    // pattern.
    cairo_new_path(cr);
    cairo_move_to(cr, l, cy + h * 0.25);
    cairo_curve_to(cr, l - 2, cy - h * 0.35, l + w * 0.12, cy - h * 0.62, cx - w * 0.2, cy - h * 0.6);
    cairo_curve_to(cr, cx, cy - h * 0.58, cx + w * 0.2, cy - h * 0.72, r - w * 0.12, cy - h * 0.6);
    cairo_curve_to(cr, r + 2, cy - h * 0.45, r + 3, cy + h * 0.05, r - 2, cy + h * 0.3);
    cairo_curve_to(cr, cx + w * 0.25, cy + h * 0.42, cx - w * 0.25, cy + h * 0.5, l, cy + h * 0.25);
    cairo_close_path(cr);
}

void fishSlice(cairo_t* cr, double cx, double cy, double w, double h, Colour base, Colour stripe, int stripes,
               double stripeWidth) {
    slicePath(cr, cx, cy, w, h);
    fillVertical(cr, cy - h * 0.6, base.lighter(0.18), cy + h * 0.4, base.darker(0.12));
    cairo_save(cr);
    // The clip holds stripes and shine inside the slice. It keeps the path, which must be dropped
    // before the stripes or the stroke would trace the slice in the stripe colour.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    setColour(cr, stripe);
    cairo_set_line_width(cr, stripeWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < stripes; ++i) {
        // Stripes are spread evenly over 90% of the width. For the tuna, 5 stripes over 112 start
        // at 24.6 and step by 25.2 to 125.4. The max keeps a single stripe from dividing by zero.
        const double x = cx - w * 0.45 + i * (w * 0.9 / std::max(1, stripes - 1));
        cairo_move_to(cr, x - 10, cy - h * 0.7);
        cairo_curve_to(cr, x + 4, cy - h * 0.2, x - 6, cy + h * 0.1, x + 8, cy + h * 0.6);
    }
    cairo_stroke(cr);
    shine(cr, cx - w * 0.18, cy - h * 0.32, w * 0.28, h * 0.16, 0.55);
    cairo_restore(cr);
    // The path is rebuilt because the stripes used it up, and it is stroked after the restore
    // because the clip would cut off the outer half of the outline.
    slicePath(cr, cx, cy, w, h);
    setColour(cr, k_Ol);
    cairo_set_line_width(cr, k_Line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void tunaNigiri(cairo_t* cr) {
    riceBed(cr, 75, 90, 94, 42);
    // The slice is 112 wide over a bed of 94, so it hangs 9 past the rice at each end.
    fishSlice(cr, 75, 70, 112, 48, pal::k_Tuna, pal::k_TunaLight.withAlpha(0.7), 5, 3.5);
}

void fattyTunaNigiri(cairo_t* cr) {
    riceBed(cr, 75, 91, 96, 42);
    fishSlice(cr, 75, 70, 118, 52, pal::k_Toro, pal::k_ToroFat, 6, 5.5);
    // A flake of gold leaf marks the rare piece.
    cairo_save(cr);
    starPath(cr, 96, 58, 9, 4, 4, 0.3);
    fillOutlined(cr, pal::k_Gold, pal::k_GoldDeep, 1.5);
    cairo_restore(cr);
}

void eggNigiri(cairo_t* cr) {
    riceBed(cr, 75, 93, 92, 40);
    // A thick block of sweet omelette: top face and front face.
    const double l = 24;
    const double r = 126;
    roundedRect(cr, l, 56, r - l, 38, 8);
    fillVerticalOutlined(cr, 56, pal::k_Egg.lighter(0.1), 94, pal::k_EggShade, k_Ol, k_Line);
    // The top face ends at 64 and the front face starts at 56, so painting this one second hides
    // the front's rounded upper corners.
    roundedRect(cr, l + 2, 40, r - l - 4, 24, 9);
    fillVerticalOutlined(cr, 40, pal::k_Egg.lighter(0.35), 64, pal::k_Egg, k_Ol, k_Line);
    // Layers of the rolled omelette on the front.
    setColour(cr, pal::k_EggShade.darker(0.1).withAlpha(0.6));
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 2; ++i) {
        // The lines lie at 73 and 83, within the part of the front that the top face leaves
        // visible.
        cairo_move_to(cr, l + 6, 73 + i * 10);
        cairo_line_to(cr, r - 6, 73 + i * 10);
    }
    cairo_stroke(cr);
    // The nori belt holding it on the rice.
    cairo_move_to(cr, 64, 38);
    cairo_line_to(cr, 86, 38);
    cairo_line_to(cr, 88, 110);
    cairo_line_to(cr, 62, 110);
    cairo_close_path(cr);
    fillOutlined(cr, pal::k_Nori, k_Ol, 2.5);
    setColour(cr, pal::k_NoriLight);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 70, 44);
    cairo_line_to(cr, 71, 104);
    cairo_stroke(cr);
    // This highlight spans x 30 to 62 and so stops just before the belt.
    shine(cr, 46, 48, 16, 5, 0.7);
}

void shrimpNigiri(cairo_t* cr) {
    riceBed(cr, 72, 92, 90, 40);
    // The tail fan sticks out at the right.
    cairo_save(cr);
    // The tail is drawn about its own root, near the right end of the body at 120. The body is
    // painted afterwards and covers the join.
    cairo_translate(cr, 118, 64);
    // With y pointing down, a negative angle tips the fan upwards.
    cairo_rotate(cr, -0.35);
    cairo_move_to(cr, -6, 0);
    cairo_curve_to(cr, 8, -22, 22, -24, 26, -14);
    cairo_curve_to(cr, 20, -6, 22, 4, 28, 12);
    cairo_curve_to(cr, 20, 22, 6, 18, -6, 6);
    cairo_close_path(cr);
    fillOutlined(cr, hex(0xe6452f), k_Ol, k_Line);
    setColour(cr, hex(0xff9b6b));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 2, 0);
    cairo_line_to(cr, 22, -12);
    cairo_move_to(cr, 2, 2);
    cairo_line_to(cr, 24, 10);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The butterflied body with its bands.
    slicePath(cr, 70, 70, 100, 46);
    setColour(cr, pal::k_ShrimpPale);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    setColour(cr, pal::k_Shrimp);
    for (int i = 0; i < 5; ++i) {
        // Each band is a closed ribbon 10 wide at both ends that leans 10 to the right on its way
        // down. The step of 20 leaves pale gaps as wide as the bands there.
        const double x = 26 + i * 20;
        cairo_move_to(cr, x, 40);
        cairo_curve_to(cr, x + 10, 60, x + 2, 80, x + 10, 100);
        cairo_line_to(cr, x + 20, 100);
        cairo_curve_to(cr, x + 12, 80, x + 18, 60, x + 10, 40);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    shine(cr, 56, 56, 22, 7, 0.6);
    cairo_restore(cr);
    slicePath(cr, 70, 70, 100, 46);
    setColour(cr, k_Ol);
    cairo_set_line_width(cr, k_Line);
    cairo_stroke(cr);
}

void flounderNigiri(cairo_t* cr) {
    riceBed(cr, 75, 92, 94, 40);
    // A shiso leaf peeks out from under the white fish.
    cairo_save(cr);
    // Painted before the fish, which covers most of the leaf. Its left tip turns to about (13, 72)
    // and shows beyond the slice, which begins at 24.
    cairo_translate(cr, 36, 60);
    cairo_rotate(cr, -0.5);
    cairo_move_to(cr, -26, 0);
    cairo_curve_to(cr, -14, -20, 14, -18, 22, 0);
    cairo_curve_to(cr, 12, 16, -14, 16, -26, 0);
    cairo_close_path(cr);
    fillOutlined(cr, pal::k_Leaf, k_Ol, 2.5);
    setColour(cr, pal::k_LeafDark);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, -22, 0);
    cairo_line_to(cr, 18, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Thin translucent slices with wavy pink lines.
    slicePath(cr, 78, 72, 108, 42);
    fillVertical(cr, 48, hex(0xffffff), 90, pal::k_Flounder.darker(0.05));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    setColour(cr, pal::k_FlounderStripe);
    cairo_set_line_width(cr, 2.5);
    for (int i = 0; i < 6; ++i) {
        const double x = 30 + i * 18;
        cairo_move_to(cr, x, 44);
        cairo_curve_to(cr, x + 8, 58, x - 4, 72, x + 6, 96);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Drawing the pink lines used up the slice's path, so it is built again for the outline.
    slicePath(cr, 78, 72, 108, 42);
    setColour(cr, k_Ol);
    cairo_set_line_width(cr, k_Line);
    cairo_stroke(cr);
    // Grated radish with chilli and chives on top.
    ellipsePath(cr, 92, 56, 11, 7);
    fillOutlined(cr, hex(0xff8a5c), k_Ol, 2);
    setColour(cr, pal::k_Leaf);
    for (int i = 0; i < 4; ++i) {
        // The odd ones sit 3 lower, which gives a zigzag: (84, 50), (90, 53), (96, 50), (102, 53).
        ellipsePath(cr, 84 + i * 6, 50 + (i % 2) * 3, 2.6, 2.6);
    }
    cairo_fill(cr);
}

// A gunkan: a band of nori round a bed of rice, holding a soft topping.
void gunkanCup(cairo_t* cr, double top) {
    // `top` is the height of the rim's centre. The foot of the wall stays at 98, so a larger `top`
    // makes a shallower cup.
    groundShadow(cr, 75, 112, 54, 10, 0.35);
    const double rx = 44;
    const double ry = 18;
    cairo_move_to(cr, 75 - rx, top);
    cairo_line_to(cr, 75 - rx, 98);
    // A curve like this goes three quarters of the way to its control points: 98 + 0.75 * 23.4 is
    // about 115.6, close to the 116 that an ellipse of height `ry` would reach. The base thus
    // matches the rim.
    cairo_curve_to(cr, 75 - rx, 98 + ry * 1.3, 75 + rx, 98 + ry * 1.3, 75 + rx, 98);
    cairo_line_to(cr, 75 + rx, top);
    cairo_close_path(cr);
    fillVerticalOutlined(cr, top, pal::k_NoriLight, 118, pal::k_Nori, k_Ol, k_Line);
    // Nori texture.
    setColour(cr, pal::k_NoriLight.withAlpha(0.7));
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 44 + i * 28, top + 14);
        cairo_line_to(cr, 48 + i * 28, 108);
    }
    cairo_stroke(cr);
    // Rice showing inside the rim.
    ellipsePath(cr, 75, top, rx, ry);
    fillOutlined(cr, pal::k_Rice, k_Ol, k_Line);
}

void ikuraGunkan(cairo_t* cr) {
    gunkanCup(cr, 66);
    // Heaped roe, back row first.
    const double roe[][2] = {{50, 62},  {64, 56}, {80, 55}, {96, 60}, {42, 72}, {58, 68}, {74, 66}, {90, 69},
                             {106, 72}, {50, 80}, {66, 78}, {82, 79}, {98, 80}, {76, 45}, {60, 46}, {90, 46}};
    // The order of the table is the stacking order, as each ball covers part of those before it.
    for (const auto& p : roe) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, p[0], p[1], 9.5, 0, 2 * k_Pi);
        // The gradient's coordinates are absolute, so every ball needs its own. Its bright centre
        // is shifted 3 up and left, to agree with the small white glint below.
        cairo_pattern_t* ball = cairo_pattern_create_radial(p[0] - 3, p[1] - 3, 1, p[0], p[1], 10);
        cairo_pattern_add_color_stop_rgb(ball, 0, 1, 0.75, 0.45);
        cairo_pattern_add_color_stop_rgb(ball, 0.6, pal::k_Ikura.r, pal::k_Ikura.g, pal::k_Ikura.b);
        cairo_pattern_add_color_stop_rgb(ball, 1, pal::k_IkuraDeep.r, pal::k_IkuraDeep.g, pal::k_IkuraDeep.b);
        cairo_set_source(cr, ball);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(ball);
        setColour(cr, k_Ol);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        ellipsePath(cr, p[0] - 3.5, p[1] - 3.5, 3, 2.2);
        setColour(cr, hex(0xffffff, 0.9));
        cairo_fill(cr);
    }
}

void uniGunkan(cairo_t* cr) {
    gunkanCup(cr, 70);
    // A slice of cucumber at the back.
    ellipsePath(cr, 104, 56, 16, 12);
    fillOutlined(cr, hex(0xd8f0a8), k_Ol, 2.5);
    setColour(cr, pal::k_LeafDark);
    cairo_set_line_width(cr, 3);
    // A second, smaller ellipse stroked in dark green makes the skin, just inside the outline.
    ellipsePath(cr, 104, 56, 14, 10);
    cairo_stroke(cr);
    // Soft tongues of sea urchin, laid side by side.
    const double tongues[][3] = {{48, 62, -0.5}, {64, 58, -0.2}, {80, 58, 0.1},
                                 {96, 64, 0.4},  {60, 72, -0.1}, {78, 72, 0.15}};
    for (const auto& t : tongues) {
        cairo_save(cr);
        cairo_translate(cr, t[0], t[1]);
        cairo_rotate(cr, t[2]);
        cairo_move_to(cr, -10, 12);
        cairo_curve_to(cr, -14, -2, -8, -16, 0, -16);
        cairo_curve_to(cr, 8, -16, 14, -2, 10, 12);
        cairo_curve_to(cr, 4, 16, -4, 16, -10, 12);
        cairo_close_path(cr);
        // The gradient runs in the tongue's own turned coordinates, so the light end stays at its
        // tip.
        fillVerticalOutlined(cr, -16, pal::k_Uni.lighter(0.25), 14, pal::k_UniDeep, k_Ol, 2.4);
        setColour(cr, pal::k_UniDeep.darker(0.15).withAlpha(0.6));
        for (int i = 0; i < 4; ++i) {
            // The dots alternate between x -4 and 4 while y steps through -8, -3, 2 and 7.
            ellipsePath(cr, -4 + (i % 2) * 8, -8 + i * 5, 1.8, 1.8);
        }
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void tunaRoll(cairo_t* cr) {
    groundShadow(cr, 75, 112, 52, 10, 0.35);
    const double cx = 75;
    const double top = 58;
    const double rx = 46;
    const double ry = 28;
    // The nori wall.
    cairo_move_to(cr, cx - rx, top);
    cairo_line_to(cr, cx - rx, top + 40);
    // Here 0.75 * 1.33 is about 1, so the base dips by `ry`, as deep as the front of the cut face.
    cairo_curve_to(cr, cx - rx, top + 40 + ry * 1.33, cx + rx, top + 40 + ry * 1.33, cx + rx, top + 40);
    cairo_line_to(cr, cx + rx, top);
    cairo_close_path(cr);
    fillVerticalOutlined(cr, top, pal::k_NoriLight, top + 70, pal::k_Nori, k_Ol, k_Line);
    setColour(cr, pal::k_NoriLight.withAlpha(0.7));
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 40 + i * 22, top + 24);
        cairo_line_to(cr, 42 + i * 22, top + 58);
    }
    cairo_stroke(cr);
    // The cut face: nori ring, rice, and the tuna in the middle.
    ellipsePath(cr, cx, top, rx, ry);
    fillOutlined(cr, pal::k_Nori, k_Ol, k_Line);
    // The smaller ellipse leaves a ring of nori 6 wide at the sides and 5 at top and bottom.
    ellipsePath(cr, cx, top, rx - 6, ry - 5);
    setColour(cr, pal::k_Rice);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // This form of clip uses up the path, so riceGrains begins with an empty one and its fill
    // colours the grains alone.
    cairo_clip(cr);
    riceGrains(cr, cx - rx, top - ry, 2 * rx, 2 * ry);
    cairo_restore(cr);
    roundedRect(cr, cx - 17, top - 12, 34, 24, 7);
    fillOutlined(cr, pal::k_Tuna, k_Ol, 2.5);
    shine(cr, cx - 6, top - 5, 9, 4, 0.6);
}

// A closed lacquer box with a gold cord: the piece whose kind is not decided yet.
void closedBox(cairo_t* cr) {
    groundShadow(cr, 75, 120, 60, 11, 0.4);
    // Body, front face.
    roundedRect(cr, 20, 62, 110, 54, 8);
    fillVerticalOutlined(cr, 62, hex(0x3a2528), 116, hex(0x1e1214), k_Ol, k_Line);
    // Lid.
    roundedRect(cr, 16, 34, 118, 40, 10);
    fillVerticalOutlined(cr, 34, pal::k_Lacquer.lighter(0.15), 74, pal::k_LacquerDeep, k_Ol, k_Line);
    // Gold edge line of the lid.
    setColour(cr, pal::k_Gold);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 22, 66);
    cairo_line_to(cr, 128, 66);
    cairo_stroke(cr);
    // The cord and its bow.
    setColour(cr, pal::k_Gold);
    // The cord runs from the top of the lid at 34 to the foot of the body at 116, so it has to
    // follow both.
    cairo_rectangle(cr, 70, 34, 10, 82);
    cairo_fill(cr);
    setColour(cr, pal::k_GoldDeep);
    cairo_set_line_width(cr, 1.5);
    cairo_rectangle(cr, 70, 34, 10, 82);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        // `side` mirrors the loop about x = 75, and the knot painted afterwards hides where the
        // two loops meet.
        cairo_move_to(cr, 75, 44);
        cairo_curve_to(cr, 75 + side * 20, 24, 75 + side * 30, 40, 75 + side * 6, 48);
        cairo_close_path(cr);
        fillOutlined(cr, pal::k_Gold, pal::k_GoldDeep, 2);
    }
    ellipsePath(cr, 75, 45, 6, 5);
    fillOutlined(cr, pal::k_Gold.lighter(0.2), pal::k_GoldDeep, 2);
    shine(cr, 42, 44, 18, 5, 0.45);
}

// Any kind without a case of its own is shown as the closed box, so a new kind needs both a
// painter and an entry here.
void paintKind(cairo_t* cr, int kind) {
    switch (kind) {
        case k_TunaNigiri:
            tunaNigiri(cr);
            break;
        case k_EggNigiri:
            eggNigiri(cr);
            break;
        case k_ShrimpNigiri:
            shrimpNigiri(cr);
            break;
        case k_TunaRoll:
            tunaRoll(cr);
            break;
        case k_FlounderNigiri:
            flounderNigiri(cr);
            break;
        case k_IkuraGunkan:
            ikuraGunkan(cr);
            break;
        case k_UniGunkan:
            uniGunkan(cr);
            break;
        case k_FattyTunaNigiri:
            fattyTunaNigiri(cr);
            break;
        default:
            closedBox(cr);
            break;
    }
}

// A circle to be removed, in the same cell coordinates as the piece.
struct Bite {
    double x;
    double y;
    double r;
};

// Paints a piece with bites taken out of it; each bite edge keeps the piece's outline.
void paintBitten(cairo_t* cr, const std::function<void()>& paint, const std::vector<Bite>& bites) {
    // The piece is captured once as an image, used below both as the picture to cut and as the
    // mask for the bite outlines. cairo_pop_group hands over ownership, hence the destroy at the
    // end.
    cairo_push_group(cr);
    paint();
    cairo_pattern_t* whole = cairo_pop_group(cr);

    // Filling and stroking use up the path, so it is built afresh for each. The new sub-path per
    // circle prevents lines between them.
    auto bitesPath = [&] {
        cairo_new_path(cr);
        for (const Bite& b : bites) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, b.x, b.y, b.r, 0, 2 * k_Pi);
        }
    };
    // The cutting happens in a group of its own: CLEAR erases everything beneath it, and on the
    // canvas directly it would punch holes in the background as well.
    cairo_push_group(cr);
    cairo_set_source(cr, whole);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    bitesPath();
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // The outline along each bite, only where the piece was and outside the bites.
    cairo_push_group(cr);
    bitesPath();
    setColour(cr, k_Ol);
    cairo_set_line_width(cr, 2 * k_Line);
    cairo_stroke(cr);
    cairo_pattern_t* ring = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_rectangle(cr, -10, -10, 170, 170);
    for (const Bite& b : bites) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, b.x, b.y, b.r, 0, 2 * k_Pi);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_source(cr, ring);
    // Using the piece as mask keeps the outline off the empty space around it where a bite reaches
    // past the edge.
    cairo_mask(cr, whole);
    cairo_restore(cr);
    cairo_pattern_destroy(ring);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_pattern_destroy(whole);
}

void crumbs(cairo_t* cr, int count, double spread) {
    for (int i = 0; i < count; ++i) {
        // A turn of 2.4 radians, about 137 degrees, sets neighbouring crumbs well apart without a
        // visible pattern.
        const double a = i * 2.4;
        // The distance varies between half of `spread` and all of it, and the sine below is halved
        // so that the ring looks flat on the counter. Crumb 1 at spread 40 gets r = 27.4 and lands
        // near (55, 101).
        const double r = spread * (0.5 + 0.5 * std::fmod(i * 0.37, 1.0));
        cairo_save(cr);
        cairo_translate(cr, 75 + r * std::cos(a), 92 + r * 0.5 * std::sin(a));
        cairo_rotate(cr, a);
        ellipsePath(cr, 0, 0, 5, 2.8);
        fillOutlined(cr, pal::k_Rice, k_Ol, 1.5);
        cairo_restore(cr);
    }
}

void munchMarks(cairo_t* cr, double alpha) {
    setColour(cr, pal::k_Gold.withAlpha(alpha));
    starPath(cr, 120, 34, 12, 5, 4);
    starPath(cr, 30, 40, 8, 3.5, 4);
    starPath(cr, 118, 104, 7, 3, 4);
    cairo_fill(cr);
}

// Wraps riceBed in the one-argument form that drawEatingFrame's function pointer needs, as
// emptyGunkan does for gunkanCup.
void plainRice(cairo_t* cr) {
    riceBed(cr, 75, 84, 96, 50);
}

void emptyGunkan(cairo_t* cr) {
    gunkanCup(cr, 66);
}

}  // namespace

void drawSushi(cairo_t* cr, int kind, Shade shade) {
    switch (shade) {
        case Shade::Normal:
            paintKind(cr, kind);
            break;
        case Shade::Dark:
            drawTinted(
                cr, [&] { paintKind(cr, kind); }, hex(0x1c1020, 0.58));
            break;
        case Shade::Light:
            drawTinted(
                cr, [&] { paintKind(cr, kind); }, hex(0xfffbe8, 0.55));
            // The sparkles come after the tint so that they keep their full gold.
            munchMarks(cr, 0.9);
            break;
    }
}

void drawSushiAt(cairo_t* cr, int kind, double cx, double cy, double scale) {
    cairo_save(cr);
    // Shifts the cell so that its centre, 75, falls on the given point at any scale: for cx = 120
    // and scale 0.9 the origin goes to 52.5, and 52.5 + 67.5 = 120.
    cairo_translate(cr, cx - 75 * scale, cy - 75 * scale);
    cairo_scale(cr, scale, scale);
    paintKind(cr, kind);
    cairo_restore(cr);
}

void drawEatingFrame(cairo_t* cr, int index) {
    // Four frames per family: index 6 is family 1, step 2, the nori cup with five bites. Families
    // other than 1 and 2 use plain rice. The index must not be negative, since `step` selects from
    // `stages`.
    const int family = index / 4;
    const int step = index % 4;
    void (*paintPiece)(cairo_t*) = plainRice;
    if (family == 1) paintPiece = emptyGunkan;
    if (family == 2) paintPiece = fattyTunaNigiri;
    const std::function<void()> piece = [&] { paintPiece(cr); };
    // Each frame starts again from the whole piece, so every stage lists its full set of bites,
    // not just the new ones.
    const std::vector<Bite> stages[] = {
        {{128, 60, 26}},
        {{128, 60, 26}, {104, 40, 22}, {118, 104, 22}},
        {{128, 60, 30}, {96, 36, 26}, {110, 104, 26}, {80, 70, 20}, {30, 50, 22}},
    };
    if (step < 3) {
        paintBitten(cr, piece, stages[step]);
        // Crumbs grow with the bites: 2, 5 and 8 of them, at spreads of 40, 50 and 60.
        crumbs(cr, 2 + step * 3, 40 + step * 10);
    } else {
        // In the last step the piece is gone and just the crumbs remain, under sparkles at full
        // strength.
        crumbs(cr, 7, 48);
    }
    munchMarks(cr, step == 3 ? 1.0 : 0.6);
}

}  // namespace art
