/*
 * Supplies the path, fill and shading steps from which the pictures are built on a cairo context.
 * The path functions only add to the current path; the fill functions then colour it, either
 * keeping it for another step or using it up. Colour, line width, joins and caps set here stay on
 * the context, so a caller sets its own before stroking.
 */
#include "tools/art/shapes.h"

#include <cmath>
#include <numbers>

namespace art {

void setColour(cairo_t* cr, Colour colour) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

// The radius is capped at half the shorter side: a 100 by 30 box asked for 24 gets 15. The arcs
// run clockwise from the top right, and cairo_arc itself draws the straight edge from each corner
// to the next.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    const double pi = std::numbers::pi;
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would put the cairo context into an error state, so a flat ellipse adds
    // nothing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    // The path outlives the restore, so a later stroke has an even width instead of one stretched
    // by the scale.
    cairo_restore(cr);
}

void fillOutlined(cairo_t* cr, Colour fill, Colour outline, double lineWidth) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, outline);
    cairo_set_line_width(cr, lineWidth);
    // Round joins stop sharp corners from growing long spikes in the outline.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void fillVertical(cairo_t* cr, double y0, Colour top, double y1, Colour bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the gradient, which therefore stays the current
    // source after this.
    cairo_pattern_destroy(gradient);
}

void fillVerticalOutlined(cairo_t* cr, double y0, Colour top, double y1, Colour bottom, Colour outline,
                          double lineWidth) {
    fillVertical(cr, y0, top, y1, bottom);
    setColour(cr, outline);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void drawTinted(cairo_t* cr, const std::function<void()>& paint, Colour tint) {
    // The group starts out transparent, so the ATOP paint below colours just what `paint` drew;
    // straight on the canvas it would tint the background too.
    cairo_push_group(cr);
    paint();
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setColour(cr, tint);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* radial = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(radial, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(radial, 1, 1, 1, 1, 0);
    cairo_set_source(cr, radial);
    // The arc joins on to any path still pending and the fill uses it up, so call this with an
    // empty path.
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(radial);
    cairo_restore(cr);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* radial = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(radial, 0, 0.2, 0.1, 0.05, alpha);
    // A straight fade would be down to 0.4 of `alpha` here; holding 0.6 keeps the shadow dense
    // near the object before it drops to nothing at the rim.
    cairo_pattern_add_color_stop_rgba(radial, 0.6, 0.2, 0.1, 0.05, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(radial, 1, 0.2, 0.1, 0.05, 0);
    cairo_set_source(cr, radial);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(radial);
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    const double step = std::numbers::pi / points;
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        // Angles are in radians and the first tip points straight up when `rotation` is 0. With 4
        // points, tips and notches alternate every 45 degrees.
        const double angle = rotation - std::numbers::pi / 2 + i * step;
        const double x = cx + r * std::cos(angle);
        const double y = cy + r * std::sin(angle);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

}  // namespace art
