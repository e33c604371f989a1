#pragma once

#include <cairo.h>

#include <string_view>

namespace art {

/// A word button of the board maker: a lacquered pill, its colour by `index` (check, try, send,
/// keep, drafts), the word in white.
void drawMakerButton(cairo_t* cr, int w, int h, std::string_view text, int index);

/// The stage menu's way into the maker, painted into the menu's panel at (x, y): a tile with a
/// plate and a sushi being set on it by a brush, and a plus, so that it reads without words.
void drawMakeEntry(cairo_t* cr, double x, double y, double w, double h);

}  // namespace art
