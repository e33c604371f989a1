#pragma once

#include <cairo.h>

namespace art {

/// The home-screen icon of the web version: the guide character's smiling face on a warm round
/// backdrop, `size` pixels square. The face stays inside the middle 80 % so that a launcher that
/// cuts the icon into a circle or a rounded square keeps all of it.
void drawAppIcon(cairo_t* cr, int size);

}  // namespace art
