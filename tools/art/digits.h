#pragma once

#include <cairo.h>

namespace art {

/// The digit pictures of group 11 by index: 0-9 and 10 (colon) the largest plain set, 20-30 the
/// largest white set, 40-49 big, 50-59 medium, 60-69 medium white, 70-79 medium red, 80-89 small.
void drawDigitPicture(cairo_t* cr, int index, int w, int h);

}  // namespace art
