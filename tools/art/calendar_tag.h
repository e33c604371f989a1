#pragma once

#include <cairo.h>

#include <string_view>

namespace art {

/// What a day offers, as its calendar tag marks it.
enum class DayMark { Stage, Endless };

/// How a calendar tag is drawn at its size: `line` scales its outlines, corners and rings (1 at the
/// title's size), `topShare` is the part of its height taken by the red top that carries the label.
struct CalendarLook {
    double line = 1.0;
    double topShare = 0.3;
};

/// The daily games' entry: a calendar page with its two rings (standing `14 line` above its top),
/// `label` in white on its red top and the day's mark below (a star for the day's stage, an infinity
/// sign for the day's Endless).
void drawCalendarTag(cairo_t* cr, double x, double y, double w, double h, DayMark mark,
                     std::string_view label, CalendarLook look = {});

}  // namespace art
