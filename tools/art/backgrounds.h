#pragma once

#include <cairo.h>

namespace art {

void drawTitleBackground(cairo_t* cr, int w, int h);
void drawMenuBackground(cairo_t* cr, int w, int h);
/// The playing screen's frame: opaque everywhere but the board's window (x 90-990, y 310-1360).
void drawPlayFrame(cairo_t* cr, int w, int h);
void drawBoardBackground(cairo_t* cr, int w, int h);
void drawBoardTile(cairo_t* cr, int w, int h);
void drawLogo(cairo_t* cr, int w, int h);
void drawTextPlate(cairo_t* cr, int w, int h);
void drawInfoPanel(cairo_t* cr, int w, int h);
void drawConveyorStrip(cairo_t* cr, int w, int h);
void drawBlueSky(cairo_t* cr, int w, int h);

}  // namespace art
