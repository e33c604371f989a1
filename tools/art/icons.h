#pragma once

#include <cairo.h>

namespace art {

void drawSelectionFrame(cairo_t* cr, int w, int h);
/// Stage icons and mission cells: 0-7 a cleared piece (one kind per row), 8 not yet cleared.
void drawStageIcon(cairo_t* cr, int index, int w, int h);
/// The little sushi friend of the pause, clear and failure screens: img33-36 spin, img29-31 squash.
void drawSushiBuddy(cairo_t* cr, int number, int w, int h);
void drawMovesIcon(cairo_t* cr, int w, int h);
void drawSparkle(cairo_t* cr, int frame, int w, int h);
void drawChopstickRest(cairo_t* cr, int w, int h);
void drawBall(cairo_t* cr, bool red, int w, int h);

}  // namespace art
