/*
 * Turns a frame number into a finished picture of the guide character. A default pose is placed on
 * the canvas, a switch changes the fields that set this frame apart, and the pose goes to
 * drawMascot. Confetti is drawn before that call and stars after it, so the order of the last
 * steps decides what covers what. Positions and angles come from plain arithmetic on the number,
 * with no random source, so a frame has the same layout on every run.
 */
#include <cmath>
#include <numbers>

#include "tools/art/mascot.h"
#include "tools/art/palette.h"
#include "tools/art/shapes.h"

namespace art {
namespace {

// Where the character stands in each frame size, so that it never jumps when the game switches
// between small, big and celebration frames drawn at their different places.
constexpr double k_SmallCx = 127;
// 127 + 255 = 382: keep that difference when moving either centre, or the character shifts
// sideways between frame sizes.
constexpr double k_BigCx = 382;  // big frames are drawn 255 units further left
// Shared by both placements. Jumping frames leave it alone and use the pose's lift instead.
constexpr double k_FeetY = 532;
constexpr double k_Scale = 0.95;

void confetti(cairo_t* cr, int w, int seed) {
    const Colour colours[] = {pal::k_PlateYellow, pal::k_PlateGreen, pal::k_PlateRed, pal::k_PlateBlue,
                              pal::k_Gold};
    for (int i = 0; i < 16; ++i) {
        // The remainder is below w - 20, so x runs from 10 to just under w - 10. This needs w
        // above 20, as fmod by zero gives NaN.
        const double x = std::fmod(i * 71.0 + seed * 29, w - 20) + 10;
        // Seed 64, piece 0: 3392 mod 180 is 152, so y is 162. Pieces stay in the band from 10 to
        // just under 190.
        const double y = std::fmod(i * 47.0 + seed * 53, 180) + 10;
        // Each piece gets its own save and restore, otherwise its shift and turn would add to the
        // next one's.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, i * 0.9 + seed);
        // Centred on the origin, so the piece turns about its own middle.
        roundedRect(cr, -7, -4, 14, 8, 2);
        fillOutlined(cr, colours[i % 5], pal::k_Outline, 1.5);
        cairo_restore(cr);
    }
}

void stars(cairo_t* cr, double cx, double cy, int count, double radius) {
    for (int i = 0; i < count; ++i) {
        // Three stars sit at 0, 120 and 240 degrees. The 0.4 below flattens their circle into an
        // ellipse: with radius 60 the offsets are (60, 0), (-30, 21) and (-30, -21).
        const double a = i * 2 * std::numbers::pi / count;
        starPath(cr, cx + radius * std::cos(a), cy + radius * 0.4 * std::sin(a), 14, 6, 5, a);
        fillOutlined(cr, pal::k_Gold, pal::k_Outline, 2.5);
    }
}

MascotPose base(double cx) {
    MascotPose pose;
    pose.cx = cx;
    pose.feetY = k_FeetY;
    pose.scale = k_Scale;
    return pose;
}

}  // namespace

void drawMascotFrame(cairo_t* cr, int number, int w, int h) {
    (void)h;
    // Only 56 to 63 use the big placement; the celebration frames 64 to 66 go back to the small
    // one.
    const bool big = number >= 56 && number <= 63;
    MascotPose p = base(big ? k_BigCx : k_SmallCx);
    switch (number) {
        // Keeps the MascotPose defaults: open eyes, a smile and both arms at 20 degrees.
        case 46:
            break;  // idle, arms down
        case 47:    // idle, a little bob
        case 48:    // blink
        case 49:
            p.squash = 0.985;
            p.leftArm = 28;
            p.rightArm = 28;
            // The three frames share one body pose and differ only in the eyes, so the body stays
            // still during the blink.
            p.eyes = number == 48 ? Eyes::Half : number == 49 ? Eyes::Closed : Eyes::Open;
            break;
        case 50:
            p.mouth = Mouth::Grin;
            p.leftArm = 40;
            p.rightArm = 40;
            break;
        case 51:
            p.eyes = Eyes::Happy;
            p.mouth = Mouth::Grin;
            p.leftArm = 120;
            p.rightArm = 120;
            break;
        case 52:
            p.eyes = Eyes::Happy;
            p.mouth = Mouth::Grin;
            p.leftArm = 150;
            p.rightArm = 150;
            p.lift = 30;
            break;
        case 53:
            p.eyes = Eyes::Happy;
            p.mouth = Mouth::Grin;
            p.leftArm = 30;
            p.rightArm = 140;
            p.tilt = 6;
            break;
        case 54:
            p.eyes = Eyes::Wink;
            p.mouth = Mouth::Grin;
            // Mirrors the arms of 53 approximately, with the lean reversed exactly from 6 to -6.
            p.leftArm = 140;
            p.rightArm = 30;
            p.tilt = -6;
            break;
        case 55:
            p.eyes = Eyes::Happy;
            p.mouth = Mouth::Open;
            p.leftArm = 155;
            p.rightArm = 155;
            p.lift = 36;
            break;
        case 56:  // crying, hands at the eyes
            p.eyes = Eyes::Closed;
            p.mouth = Mouth::Wail;
            // The arm angles are left at their default here; this flag asks for the pose instead.
            p.handsToFace = true;
            p.tears = true;
            break;
        case 57:  // big happy
            p.eyes = Eyes::Happy;
            p.mouth = Mouth::Grin;
            p.leftArm = 150;
            p.rightArm = 150;
            break;
        case 58:  // worried
            p.eyes = Eyes::Open;
            p.mouth = Mouth::Wobbly;
            p.sweat = true;
            p.leftArm = 15;
            p.rightArm = 15;
            break;
        case 59:  // wailing
            p.eyes = Eyes::Teary;
            p.mouth = Mouth::Wail;
            p.tears = true;
            p.leftArm = 60;
            p.rightArm = 60;
            break;
        case 60:  // a shock
            p.eyes = Eyes::Wide;
            p.mouth = Mouth::Oh;
            p.sweat = true;
            p.leftArm = 130;
            p.rightArm = 130;
            p.blush = false;
            break;
        case 61:  // knees give way
            p.eyes = Eyes::Swirl;
            p.mouth = Mouth::Wobbly;
            p.sitting = true;
            p.leftArm = 40;
            p.rightArm = 40;
            p.tilt = -8;
            break;
        // Carries on from 61: the lean grows from -8 to -20 before 63 lies flat.
        case 62:
            p.eyes = Eyes::Swirl;
            p.mouth = Mouth::Oh;
            p.sitting = true;
            p.leftArm = 20;
            p.rightArm = 20;
            p.tilt = -20;
            p.blush = false;
            break;
        case 63:  // fainted flat
            p.eyes = Eyes::Swirl;
            p.mouth = Mouth::Oh;
            p.lying = true;
            p.leftArm = 10;
            p.rightArm = 10;
            p.blush = false;
            break;
        case 64:
            p.eyes = Eyes::Happy;
            p.mouth = Mouth::Grin;
            p.leftArm = 100;
            p.rightArm = 100;
            p.lift = 20;
            break;
        case 65:
            p.eyes = Eyes::Happy;
            p.mouth = Mouth::Open;
            p.leftArm = 160;
            p.rightArm = 160;
            p.lift = 40;
            break;
        // Also catches any number without a case of its own, so a new frame needs its case added
        // above.
        default:  // 66: holds up a plate of the best sushi
            p.eyes = Eyes::Happy;
            p.mouth = Mouth::Grin;
            p.holdsPlate = true;
            break;
    }
    // Drawn first so that the character covers it. The frame number is the seed, giving 64, 65 and
    // 66 different scatters.
    if (number >= 64) confetti(cr, w, number);
    drawMascot(cr, p);
    if (number == 62 || number == 63) {
        // 62 gets its stars at (362, 120), relative to the big centre; 63 lies down and has a
        // fixed spot at (110, 300).
        const double x = number == 63 ? 110 : k_BigCx - 20;
        stars(cr, x, number == 63 ? 300 : 120, 3, 60);
    }
}

}  // namespace art
