#pragma once

#include <cairo.h>

namespace art {

/// The first-run story's pages (0 and 1), each a full-canvas illustration with a few lines of text.
void drawStoryPage(cairo_t* cr, int page, bool english, int w, int h);

}  // namespace art
