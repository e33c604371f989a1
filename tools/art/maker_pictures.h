#pragma once

#include <cairo.h>

#include <string_view>

namespace art {

/// A word button of the board maker: a lacquered pill, its colour by `index` (check, try, send,
/// keep, drafts), the word in white.
void drawMakerButton(cairo_t* cr, int w, int h, std::string_view text, int index);

/// The stage menu's way into the maker, at (x, y) on its heading: a green tile with `label` on its
/// darker top and, below, an empty board's cells with a sushi just set in one by a brush.
void drawMakeTile(cairo_t* cr, double x, double y, double w, double h, std::string_view label);

}  // namespace art
