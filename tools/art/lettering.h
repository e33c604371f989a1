#pragma once

#include <cairo.h>

#include <string_view>

#include "tools/art/palette.h"

namespace art {

enum class Align { Left, Centre, Right };

struct TextStyle {
    double size = 40;  // pixel height of the font's em
    Colour fill = pal::k_White;
    Colour outline = pal::k_Outline;
    double outlineWidth = 0;  // 0: no outline
    bool bold = true;
    double shadowOffset = 0;  // a drop shadow in the outline colour, below the text
    double letterSpacing = 0;
};

/// Sets `text` (UTF-8, Japanese or Latin) in Noto Sans CJK through pango, its ink box centred
/// vertically on `cy`, anchored at `x` by `align`; the text shrinks to fit `maxWidth` when it is wider.
void drawText(cairo_t* cr, std::string_view text, const TextStyle& style, double x, double cy,
              double maxWidth, Align align = Align::Centre);

/// Sets left-aligned running text with its first baseline area starting at `top`; one line per '\n'.
void drawParagraph(cairo_t* cr, std::string_view text, const TextStyle& style, double x, double top,
                   double lineHeight);

}  // namespace art
