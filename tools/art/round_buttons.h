#pragma once

#include <cairo.h>

namespace art {

/// The round buttons under the board: 0 fast, 1 pause, 2 help, 3 play, 4 retry, 5 return;
/// `pressed` is the pushed-in look.
void drawRoundButton(cairo_t* cr, int icon, bool pressed, int w, int h);

}  // namespace art
