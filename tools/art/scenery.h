#pragma once

#include <cairo.h>

#include "tools/art/palette.h"

namespace art {

// Pieces of the sushi bar that several full-screen pictures share.

/// A warm plaster wall with a faint wave pattern.
void wall(cairo_t* cr, double x, double y, double w, double h);
/// A wooden surface with soft grain lines; `dark` for the deeper wood of frames.
void woodPanel(cairo_t* cr, double x, double y, double w, double h, double radius, bool dark);
/// The shop curtain hanging from the top, split into panels, with a wave crest on each.
void noren(cairo_t* cr, double x, double y, double w, double h, int panels, Colour cloth);
/// A red paper lantern centred at (cx, cy).
void lantern(cairo_t* cr, double cx, double cy, double scale);
/// A conveyor belt at top `y`, `h` high, carrying plates of sushi; `phase` shifts the plates.
void conveyor(cairo_t* cr, double x, double y, double w, double h, int phase);
/// A paper card with a wooden edge, for text.
void paperCard(cairo_t* cr, double x, double y, double w, double h, double radius);

}  // namespace art
