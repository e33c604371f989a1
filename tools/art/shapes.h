#pragma once

#include <cairo.h>

#include <functional>

#include "tools/art/palette.h"

namespace art {

void setColour(cairo_t* cr, Colour colour);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

/// Fills the current path and strokes it with the outline colour; the path is consumed.
void fillOutlined(cairo_t* cr, Colour fill, Colour outline, double lineWidth);
/// Fills the current path with a vertical gradient, keeping the path.
void fillVertical(cairo_t* cr, double y0, Colour top, double y1, Colour bottom);
/// Fills the current path with a vertical gradient and outlines it; the path is consumed.
void fillVerticalOutlined(cairo_t* cr, double y0, Colour top, double y1, Colour bottom, Colour outline,
                          double lineWidth);

/// Draws `paint`, then lays `tint` over what it drew only, at the tint's alpha: the dark, light and
/// darkened versions of pictures keep their shape and outline exactly.
void drawTinted(cairo_t* cr, const std::function<void()>& paint, Colour tint);

/// A soft white highlight in the upper part of an ellipse: the shine of lacquer, rice and fish.
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
/// A soft round shadow under an object standing at (cx, cy).
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

/// A five-pointed star, or a four-pointed twinkle when `points` is 4.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);

}  // namespace art
