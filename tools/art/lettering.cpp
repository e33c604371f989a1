/*
 * Turns UTF-8 text into filled glyph shapes on a cairo context. Both drawing functions build a
 * pango layout, paint it as a path in the order shadow, outline, fill, and then release it.
 * drawText measures the ink first, so it can centre and narrow a label, while drawParagraph places
 * its lines at a fixed step without measuring or fitting them.
 */
#include "tools/art/lettering.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

#include "tools/art/shapes.h"

namespace art {
namespace {

// The caller owns the returned layout and must g_object_unref it. The absolute size is in pango
// units, so `size` means pixels whatever the font resolution.
PangoLayout* makeLayout(cairo_t* cr, std::string_view text, const TextStyle& style, double size) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, "Noto Sans CJK JP");
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    if (style.letterSpacing != 0) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(
            attributes, pango_attr_letter_spacing_new(static_cast<int>(style.letterSpacing * PANGO_SCALE)));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return layout;
}

void paintLayout(cairo_t* cr, PangoLayout* layout, const TextStyle& style, double scale, double x, double y) {
    auto pathAt = [&](double dx, double dy) {
        cairo_save(cr);
        cairo_translate(cr, x + dx, y + dy);
        cairo_scale(cr, scale, 1);
        cairo_new_path(cr);
        pango_cairo_layout_path(cr, layout);
        // The path survives the restore but the scale does not, so the outline stroked later keeps
        // an even width on narrowed letters.
        cairo_restore(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (style.shadowOffset > 0) {
        pathAt(0, style.shadowOffset);
        setColour(cr, style.outline);
        cairo_fill_preserve(cr);
        if (style.outlineWidth > 0) {
            cairo_set_line_width(cr, style.outlineWidth * 2);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
    }
    pathAt(0, 0);
    if (style.outlineWidth > 0) {
        setColour(cr, style.outline);
        // Half of a stroke falls inside the glyph, where the fill covers it; doubling the width
        // leaves `outlineWidth` visible outside.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, style.fill);
    cairo_fill(cr);
}

}  // namespace

void drawText(cairo_t* cr, std::string_view text, const TextStyle& style, double x, double cy,
              double maxWidth, Align align) {
    PangoLayout* layout = makeLayout(cr, text, style, style.size);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    // Narrow the letters rather than shrink them, so that every label keeps the same height.
    const double room = maxWidth - 2 * style.outlineWidth;
    // With maxWidth 160 and an outline of 5 the room is 150, so ink 200 wide gets scale 0.75. Text
    // without ink keeps scale 1.
    const double scale = (ink.width > room && ink.width > 0) ? room / ink.width : 1.0;
    const double width = ink.width * scale;
    double left = x - width / 2;
    if (align == Align::Left) left = x;
    if (align == Align::Right) left = x - width;
    const double top = cy - ink.height / 2.0 - ink.y;
    paintLayout(cr, layout, style, scale, left - ink.x * scale, top);
    g_object_unref(layout);
}

void drawParagraph(cairo_t* cr, std::string_view text, const TextStyle& style, double x, double top,
                   double lineHeight) {
    std::size_t start = 0;
    double y = top;
    while (start <= text.size()) {
        // A missing '\n' gives npos, which is clamped to the text's end; the next start then lies
        // past it and ends the loop. Blank lines draw nothing but still take a line height.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line(text.substr(start, end - start));
        if (!line.empty()) {
            PangoLayout* layout = makeLayout(cr, line, style, style.size);
            paintLayout(cr, layout, style, 1.0, x, y);
            g_object_unref(layout);
        }
        y += lineHeight;
        start = end + 1;
    }
}

}  // namespace art
