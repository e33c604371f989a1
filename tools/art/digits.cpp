#include "tools/art/digits.h"

#include <string>

#include "tools/art/lettering.h"
#include "tools/art/palette.h"

namespace art {
namespace {

enum class Ink { Plain, White, Red };

void drawGlyph(cairo_t* cr, char glyph, Ink ink, int w, int h) {
    TextStyle style;
    const double outline = h >= 70 ? 4.5 : 3.5;
    style.outlineWidth = outline;
    switch (ink) {
        case Ink::Plain:
            style.fill = hex(0x6b3518);
            style.outline = pal::k_Cream;
            break;
        case Ink::White:
            style.fill = pal::k_White;
            style.outline = hex(0x5a2a16);
            break;
        case Ink::Red:
            style.fill = hex(0xe8322e);
            style.outline = pal::k_White;
            break;
    }
    // The ink of a digit is about 0.72 of the em; fill the picture's height less the outline.
    style.size = (h - 2 * outline - 2) / 0.72;
    const std::string text(1, glyph);
    drawText(cr, text, style, w / 2.0, h / 2.0, w, Align::Centre);
}

}  // namespace

void drawDigitPicture(cairo_t* cr, int index, int w, int h) {
    const int set = index / 10;
    const int digit = index % 10;
    // Sets 0 and 2 end with a colon at index 10 and 30, which fall in the next ten.
    if (index == 10) return drawGlyph(cr, ':', Ink::Plain, w, h);
    if (index == 30) return drawGlyph(cr, ':', Ink::White, w, h);
    Ink ink = Ink::Plain;
    if (set == 2 || set == 6) ink = Ink::White;
    if (set == 7) ink = Ink::Red;
    drawGlyph(cr, static_cast<char>('0' + digit), ink, w, h);
}

}  // namespace art
