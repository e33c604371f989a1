/*
 * Draws a cartoon figure from vector shapes, posed by one MascotPose. drawMascot sets up the
 * transform, so the helpers can work in fixed figure units, finds the hand positions and paints
 * from back to front: standing legs, raised arms, body, seated legs, lowered arms, head, and last
 * the hands on the face or a plate held overhead. That order is the only depth there is, so moving
 * a call changes what covers what. The helpers leave colour and line settings changed; drawMascot
 * restores the caller's state at the end.
 */
#include "tools/art/mascot.h"

#include <algorithm>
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
// Outline width in figure units. Strokes are drawn under the pose's scale, so at scale 2.3 it
// comes out 11.5 wide.
constexpr double k_Line = 5;

// The character in its own units: feet at the origin, y downwards, about 470 units tall.
constexpr double k_HeadY = -330;
constexpr double k_HeadR = 104;
constexpr double k_ShoulderX = 62;
constexpr double k_ShoulderY = -208;
constexpr double k_ArmLength = 108;

const Colour k_Coat = pal::k_Indigo;
const Colour k_CoatDeep = pal::k_IndigoDeep;

struct Point {
    double x;
    double y;
};

// Turns an arm angle into a hand position: 0 hangs straight down at (62, -100), 90 points
// outwards, 180 straight up at (62, -316). At 90 the reach would be 170 and is cut to 100. The cut
// comes before the mirroring by `side`, so it works for both arms.
Point handFor(int side, double angleDegrees) {
    const double a = angleDegrees * k_Pi / 180;
    // Hands stay within a hundred units of the middle, so every pose fits the narrow frames.
    const double x = std::min(100.0, k_ShoulderX + k_ArmLength * std::sin(a));
    return {side * x, k_ShoulderY + k_ArmLength * std::cos(a)};
}

// Strokes the current path twice and uses it up. The dark pass is wider by k_Line on each side: a
// width of 40 is outlined at 50, which leaves a 5-unit rim.
void thickStroke(cairo_t* cr, Colour fill, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, k_Ol);
    cairo_set_line_width(cr, width + 2 * k_Line);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void arm(cairo_t* cr, int side, Point hand) {
    const Point shoulder{side * k_ShoulderX, k_ShoulderY};
    // A slight elbow bend towards the outside keeps the arm soft.
    const Point mid{(shoulder.x + hand.x) / 2 + side * 14, (shoulder.y + hand.y) / 2 + 4};
    cairo_move_to(cr, shoulder.x, shoulder.y);
    // Both control points are the same, which pulls the curve towards `mid`. For a hanging right
    // arm, (62, -208) to (62, -100), that is (76, -150).
    cairo_curve_to(cr, mid.x, mid.y, mid.x, mid.y, hand.x, hand.y);
    thickStroke(cr, k_Coat, 40);
    // White cuff.
    ellipsePath(cr, hand.x, hand.y, 22, 22);
    fillOutlined(cr, pal::k_White, k_Ol, k_Line);
    ellipsePath(cr, hand.x, hand.y, 17, 17);
    fillOutlined(cr, pal::k_Skin, k_Ol, k_Line - 1);
}

// Seated legs are short and spread, since they point at the viewer; standing ones start at -80,
// above the coat's hem, which hides their tops.
void legs(cairo_t* cr, bool sitting) {
    if (sitting) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, side * 30, -66);
            cairo_line_to(cr, side * 66, -44);
            thickStroke(cr, hex(0x3a3a4a), 38);
            ellipsePath(cr, side * 78, -46, 24, 18);
            fillOutlined(cr, hex(0x5a3422), k_Ol, k_Line);
        }
        return;
    }
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 28, -80);
        cairo_line_to(cr, side * 30, -20);
        thickStroke(cr, hex(0x3a3a4a), 38);
        ellipsePath(cr, side * 34, -12, 30, 15);
        fillOutlined(cr, hex(0x5a3422), k_Ol, k_Line);
    }
}

void body(cairo_t* cr) {
    // The happi coat: a soft bell shape.
    cairo_move_to(cr, -60, -226);
    cairo_curve_to(cr, -90, -200, -98, -110, -92, -62);
    cairo_curve_to(cr, -40, -50, 40, -50, 92, -62);
    cairo_curve_to(cr, 98, -110, 90, -200, 60, -226);
    cairo_close_path(cr);
    fillVerticalOutlined(cr, -226, k_Coat.lighter(0.1), -60, k_CoatDeep, k_Ol, k_Line);
    // White collar bands crossing into a V.
    cairo_move_to(cr, -40, -226);
    cairo_line_to(cr, 14, -120);
    cairo_move_to(cr, 40, -226);
    cairo_line_to(cr, -8, -132);
    // Both bands are in one path, so the outlines are laid down first and the white joins where
    // the bands cross.
    thickStroke(cr, pal::k_White, 14);
    // A red sash.
    cairo_move_to(cr, -88, -112);
    cairo_curve_to(cr, -30, -100, 30, -100, 88, -112);
    thickStroke(cr, pal::k_Lacquer, 20);
    // A little wave crest on the coat.
    setColour(cr, pal::k_White.withAlpha(0.85));
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < 3; ++i) {
        // Without a new sub-path cairo would join each arc to the end of the one before with a
        // straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 52, -150, 8 + i * 6, k_Pi, 2 * k_Pi);
    }
    cairo_stroke(cr);
}

// `side` is -1 for the eye on the left of the picture and 1 for the right. It matters to Wink,
// which shuts the right eye alone, and to Swirl.
void eye(cairo_t* cr, double x, double y, Eyes eyes, int side) {
    setColour(cr, pal::k_Ink);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 7);
    switch (eyes) {
        case Eyes::Open:
        case Eyes::Teary:
        case Eyes::Wink:
            if (eyes == Eyes::Wink && side > 0) {
                // With y downwards, angles from 1.15 to 1.85 pi run over the top of the circle and
                // give an arched lid; Closed uses the lower part and sags.
                cairo_arc(cr, x, y + 8, 16, k_Pi * 1.15, k_Pi * 1.85);
                cairo_stroke(cr);
                break;
            }
            ellipsePath(cr, x, y, 14, 19);
            cairo_fill(cr);
            setColour(cr, pal::k_White);
            ellipsePath(cr, x - 4, y - 7, 5.5, 6.5);
            ellipsePath(cr, x + 5, y + 8, 2.5, 2.5);
            cairo_fill(cr);
            if (eyes == Eyes::Teary) {
                setColour(cr, pal::k_Tear.withAlpha(0.85));
                ellipsePath(cr, x, y + 16, 16, 7);
                cairo_fill(cr);
            }
            break;
        case Eyes::Half:
            cairo_save(cr);
            // The clip cuts the pupil off above y - 2, and the lid line is drawn there after the
            // restore has lifted the clip.
            cairo_rectangle(cr, x - 20, y - 2, 40, 30);
            cairo_clip(cr);
            ellipsePath(cr, x, y, 14, 19);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_move_to(cr, x - 17, y - 2);
            cairo_line_to(cr, x + 17, y - 2);
            cairo_stroke(cr);
            break;
        case Eyes::Closed:
            cairo_arc(cr, x, y - 6, 16, k_Pi * 0.15, k_Pi * 0.85);
            cairo_stroke(cr);
            break;
        case Eyes::Happy:
            cairo_arc(cr, x, y + 8, 16, k_Pi * 1.15, k_Pi * 1.85);
            cairo_stroke(cr);
            break;
        case Eyes::Wide:
            ellipsePath(cr, x, y, 19, 23);
            fillOutlined(cr, pal::k_White, pal::k_Ink, 5);
            setColour(cr, pal::k_Ink);
            ellipsePath(cr, x, y + 2, 7, 8);
            cairo_fill(cr);
            break;
        case Eyes::Swirl:
            cairo_set_line_width(cr, 5);
            for (int i = 0; i <= 40; ++i) {
                // The angle grows to 16.8 radians, about 2.7 turns, while the radius grows to 20.
                // `side` makes the two spirals turn in opposite directions.
                const double a = i * 0.42 * side;
                const double r = i * 0.5;
                const double px = x + r * std::cos(a);
                const double py = y + r * std::sin(a);
                if (i == 0)
                    cairo_move_to(cr, px, py);
                else
                    cairo_line_to(cr, px, py);
            }
            cairo_stroke(cr);
            break;
    }
}

void mouth(cairo_t* cr, Mouth m) {
    const double y = k_HeadY + 44;
    setColour(cr, pal::k_Ink);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 6);
    switch (m) {
        case Mouth::Smile:
            cairo_arc(cr, 0, y - 10, 16, k_Pi * 0.2, k_Pi * 0.8);
            cairo_stroke(cr);
            break;
        case Mouth::Grin:
        case Mouth::Open:
        case Mouth::Wail: {
            // Half width and curve depth of the mouth. The curve covers three quarters of the way
            // to its control points: for Grin, from y - 6 towards y + 26, the bottom lies at y +
            // 18.
            const double w = m == Mouth::Wail ? 30 : m == Mouth::Grin ? 26 : 18;
            const double h = m == Mouth::Wail ? 34 : m == Mouth::Grin ? 26 : 22;
            cairo_move_to(cr, -w, y - 6);
            if (m == Mouth::Wail) {
                cairo_curve_to(cr, -w, y + h, w, y + h, w, y - 6);
                cairo_curve_to(cr, w * 0.5, y - 14, -w * 0.5, y - 14, -w, y - 6);
            } else {
                cairo_curve_to(cr, -w, y + h, w, y + h, w, y - 6);
                cairo_close_path(cr);
            }
            setColour(cr, hex(0x8a2a2a));
            cairo_fill_preserve(cr);
            cairo_save(cr);
            cairo_clip_preserve(cr);
            ellipsePath(cr, 0, y + h * 0.62, w * 0.6, h * 0.35);
            setColour(cr, hex(0xff7b7b));
            cairo_fill(cr);
            cairo_restore(cr);
            setColour(cr, pal::k_Ink);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            break;
        }
        case Mouth::Frown:
            cairo_arc(cr, 0, y + 14, 15, k_Pi * 1.2, k_Pi * 1.8);
            cairo_stroke(cr);
            break;
        case Mouth::Oh:
            ellipsePath(cr, 0, y + 2, 11, 14);
            setColour(cr, hex(0x8a2a2a));
            cairo_fill_preserve(cr);
            setColour(cr, pal::k_Ink);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            break;
        case Mouth::Wobbly:
            cairo_move_to(cr, -20, y);
            for (int i = 1; i <= 8; ++i)
                cairo_line_to(cr, -20 + i * 5, y + ((i % 2) ? -5 : 5));
            cairo_stroke(cr);
            break;
    }
}

// Layers the head from back to front: ears, face, hair, headband, then the features, so the face
// covers the inner part of the ears.
void head(cairo_t* cr, const MascotPose& pose) {
    const double y = k_HeadY;
    // Ears.
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, side * (k_HeadR - 4), y + 10, 20, 24);
        fillOutlined(cr, pal::k_Skin, k_Ol, k_Line);
    }
    // Face.
    ellipsePath(cr, 0, y, k_HeadR, k_HeadR * 0.94);
    fillVerticalOutlined(cr, y - k_HeadR, pal::k_Skin.lighter(0.3), y + k_HeadR, pal::k_Skin, k_Ol, k_Line);
    // Hair: a round cap with a soft fringe.
    cairo_move_to(cr, -k_HeadR + 2, y - 6);
    // The control points at y - 130 lift the curve to about y - 99, just over the top of the face
    // at y - 98.
    cairo_curve_to(cr, -k_HeadR - 4, y - 130, k_HeadR + 4, y - 130, k_HeadR - 2, y - 6);
    cairo_curve_to(cr, 80, y - 46, 40, y - 58, 10, y - 50);
    cairo_curve_to(cr, -10, y - 64, -60, y - 56, -k_HeadR + 2, y - 6);
    cairo_close_path(cr);
    fillOutlined(cr, pal::k_Hair, k_Ol, k_Line);
    setColour(cr, hex(0x6a5044));
    cairo_set_line_width(cr, 5);
    cairo_arc(cr, -30, y - 62, 32, k_Pi * 1.15, k_Pi * 1.5);
    cairo_stroke(cr);
    // The white headband with a knot and two tails on the right.
    cairo_move_to(cr, -k_HeadR + 6, y - 40);
    cairo_curve_to(cr, -50, y - 76, 50, y - 76, k_HeadR - 6, y - 40);
    thickStroke(cr, pal::k_White, 20);
    // The tails end at y - 12 and y + 18. The knot drawn after them hides where they start.
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, k_HeadR - 10, y - 44);
        cairo_curve_to(cr, k_HeadR + 8, y - 60 - i * 8, k_HeadR + 16, y - 30 + i * 26, k_HeadR + 18 - i * 4,
                       y - 12 + i * 30);
        thickStroke(cr, pal::k_White, 12);
    }
    ellipsePath(cr, k_HeadR - 8, y - 44, 13, 13);
    fillOutlined(cr, pal::k_White, k_Ol, k_Line - 1);
    ellipsePath(cr, 0, y - 60, 11, 11);
    setColour(cr, pal::k_Lacquer);
    cairo_fill(cr);

    if (pose.blush) {
        setColour(cr, pal::k_Cheek.withAlpha(0.75));
        ellipsePath(cr, -60, y + 30, 17, 11);
        ellipsePath(cr, 60, y + 30, 17, 11);
        cairo_fill(cr);
    }
    eye(cr, -38, y + 4, pose.eyes, -1);
    eye(cr, 38, y + 4, pose.eyes, 1);
    mouth(cr, pose.mouth);

    if (pose.tears) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, side * 38, y + 22);
            cairo_curve_to(cr, side * 44, y + 60, side * 50, y + 90, side * 46, y + 120);
            setColour(cr, pal::k_Tear);
            cairo_set_line_width(cr, 12);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            for (int d = 0; d < 2; ++d) {
                ellipsePath(cr, side * (96 + d * 30), y - 6 + d * 30, 9, 12);
                fillOutlined(cr, pal::k_Tear, hex(0x3a8ad0), 2.5);
            }
        }
    }
    if (pose.sweat) {
        cairo_move_to(cr, -k_HeadR - 6, y - 70);
        cairo_curve_to(cr, -k_HeadR - 22, y - 44, -k_HeadR - 20, y - 28, -k_HeadR - 6, y - 28);
        cairo_curve_to(cr, -k_HeadR + 8, y - 28, -k_HeadR + 8, y - 44, -k_HeadR - 6, y - 70);
        cairo_close_path(cr);
        fillOutlined(cr, pal::k_Tear, hex(0x3a8ad0), 3);
    }
}

void heldPlate(cairo_t* cr, Point at) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    drawPlateAt(cr, k_Yellow, 0, 0, 1.25);
    drawSushiAt(cr, k_FattyTunaNigiri, 0, -8, 1.15);
    cairo_restore(cr);
}

}  // namespace

// Cairo applies the latest transform to the points first, so shapes are moved for sitting, then
// squashed, tilted about the feet, lifted, laid down, and finally scaled and placed.
void drawMascot(cairo_t* cr, const MascotPose& pose) {
    cairo_save(cr);
    cairo_translate(cr, pose.cx, pose.feetY);
    cairo_scale(cr, pose.scale, pose.scale);
    // Shadows are drawn before lift, tilt and squash, so they stay flat on the ground when the
    // figure leaves it.
    if (!pose.lying) groundShadow(cr, 0, -6, 110, 18, 0.3);
    if (pose.lying) {
        // On its back, head to the left, the body's width resting on the ground.
        groundShadow(cr, -150, -6, 260, 22, 0.3);
        // The quarter turn sends the head centre from (0, -330) to (-270, -104), and with a head
        // radius of 104 the side of the face just touches the ground.
        cairo_translate(cr, 60, -104);
        cairo_rotate(cr, -k_Pi / 2);
    }
    cairo_translate(cr, 0, -pose.lift);
    cairo_rotate(cr, pose.tilt * k_Pi / 180);
    // Width grows by what height loses: 0.9 gives 1.1 wide and 0.9 high.
    if (pose.squash != 1) cairo_scale(cr, 2 - pose.squash, pose.squash);
    // Brings the coat's hem, about -53 in the middle, down to about -3.
    if (pose.sitting) cairo_translate(cr, 0, 50);

    Point left = handFor(-1, pose.leftArm);
    Point right = handFor(1, pose.rightArm);
    if (pose.handsToFace) {
        left = {-44, k_HeadY + 40};
        right = {44, k_HeadY + 40};
    }
    // Comes after handsToFace, so the plate decides the hand positions when both are set.
    if (pose.holdsPlate) {
        left = {-104, k_HeadY - 112};
        right = {104, k_HeadY - 112};
    }
    if (!pose.sitting) legs(cr, false);
    // Arms raised above the shoulders are drawn behind the body, the rest in front.
    const bool leftBehind = pose.leftArm > 100 || pose.holdsPlate;
    const bool rightBehind = pose.rightArm > 100 || pose.holdsPlate;
    if (leftBehind) arm(cr, -1, left);
    if (rightBehind) arm(cr, 1, right);
    body(cr);
    if (pose.sitting) legs(cr, true);  // legs stretched out towards us
    if (!pose.handsToFace) {
        if (!leftBehind) arm(cr, -1, left);
        if (!rightBehind) arm(cr, 1, right);
    }
    head(cr, pose);
    // Painted after the head, otherwise the face would cover the hands.
    if (pose.handsToFace) {
        arm(cr, -1, left);
        arm(cr, 1, right);
    }
    if (pose.holdsPlate) {
        heldPlate(cr, {0, k_HeadY - 150});
        // The hands hold the plate's rim from the sides, in front of it.
        for (const Point& hand : {left, right}) {
            // These circles repeat the cuff and hand in arm, so both places must keep the same
            // sizes.
            ellipsePath(cr, hand.x, hand.y, 22, 22);
            fillOutlined(cr, pal::k_White, k_Ol, k_Line);
            ellipsePath(cr, hand.x, hand.y, 17, 17);
            fillOutlined(cr, pal::k_Skin, k_Ol, k_Line - 1);
        }
    }
    cairo_restore(cr);
}

// A blink of 0 is open, 1 half shut, anything else closed. Only the eyes depend on it, so pictures
// of one size line up and can be swapped in place.
void drawTitleMascot(cairo_t* cr, int blink, int w, int h) {
    MascotPose pose;
    // Anchored to the right and bottom edges: a 1200 by 1100 picture puts the feet at (900, 1070),
    // with the head centre 759 higher.
    pose.cx = w - 300;
    pose.feetY = h - 30;
    pose.scale = 2.3;
    pose.eyes = blink == 0 ? Eyes::Open : blink == 1 ? Eyes::Half : Eyes::Closed;
    pose.mouth = Mouth::Grin;
    pose.leftArm = 35;
    pose.rightArm = 150;
    drawMascot(cr, pose);
}

}  // namespace art
