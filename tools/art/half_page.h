#pragma once

#include <cairo.h>

namespace art {

/// A page at half resolution for screens that draw the canvas below half its size: each pixel
/// the average of the 2 x 2 it stands for, in premultiplied alpha (so that a transparent
/// neighbour darkens no edge). A page of odd size repeats its last row and column. The caller
/// destroys the surface.
cairo_surface_t* halfPage(cairo_surface_t* page);

}  // namespace art
