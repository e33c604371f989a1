#pragma once

#include <cairo.h>

#include <string_view>

namespace art {

enum class BannerKind { Pause, ClearA, ClearB, Failed, GameOver };

void drawComboLabel(cairo_t* cr, int w, int h, std::string_view text);
void drawModeLabel(cairo_t* cr, int w, int h, std::string_view text, int mode);
/// With `gapTo` > `gapFrom` the two lines of `text` stand either side of that stretch of the band,
/// which is left clear for a picture the game draws over the banner.
void drawBanner(cairo_t* cr, int w, int h, std::string_view text, BannerKind kind, double gapFrom = 0,
                double gapTo = 0);
void drawLabelBadge(cairo_t* cr, int w, int h, std::string_view text, int index);
void drawNewRecordMark(cairo_t* cr, int w, int h, std::string_view text);
/// A menu's heading: a wooden sign with `text` and a sushi on its plate at each end.
void drawHeading(cairo_t* cr, int w, int h, std::string_view text, int index);
/// The stage menu's heading: the same sign with the menu's two ways out of the fifty stages at its
/// ends, today's stage at the left and the board maker at the right, each with its word.
void drawStageMenuHeading(cairo_t* cr, int w, int h, std::string_view text, bool english);
void drawInfoPlate(cairo_t* cr, int w, int h, std::string_view text);
/// A menu button sliding in from the left edge; `index` picks its icon and colour. The lessons
/// button keeps room after its word for the lesson number the menu writes there.
void drawMenuButton(cairo_t* cr, int w, int h, std::string_view text, int index, bool pressed, bool english);
void drawStamp(cairo_t* cr, int w, int h, std::string_view text);
void drawGuideSwitch(cairo_t* cr, int w, int h, std::string_view text, bool on);
void drawLanguageButton(cairo_t* cr, int w, int h, std::string_view text, bool pressed);

}  // namespace art
