#pragma once

#include <cairo.h>

#include "framework/ts_image.h"

namespace art {

/// Draws the catalogue picture `image` at its catalogue size, its top-left corner at the origin.
void drawPicture(cairo_t* cr, const Tessel::TsImage& image);

}  // namespace art
