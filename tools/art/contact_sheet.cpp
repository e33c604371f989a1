/*
 * Lays sprites out on one grid image for viewing together. The constructor fixes the grid and
 * paints it dark grey, add places one sprite and its caption in a numbered slot, and save writes
 * the current state as a PNG. Slots are independent, so they can be filled in any order before
 * saving, and unused ones stay grey.
 */
#include "tools/art/contact_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "tools/art/lettering.h"
#include "tools/art/shapes.h"

namespace art {
namespace {
constexpr int k_LabelHeight = 28;
}

ContactSheet::ContactSheet(int count, int columns, int cellSize) : m_Columns(columns), m_Cell(cellSize) {
    // Rounds up so that a part-filled last row still gets space: 10 sprites in 4 columns need 3
    // rows. columns must not be zero.
    const int rows = (count + columns - 1) / columns;
    m_Surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * m_Cell, rows * (m_Cell + k_LabelHeight));
    cairo_t* cr = cairo_create(m_Surface);
    setColour(cr, hex(0x303030));
    cairo_paint(cr);
    cairo_destroy(cr);
}

ContactSheet::~ContactSheet() {
    cairo_surface_destroy(m_Surface);
}

void ContactSheet::add(int slot, const std::string& name, cairo_surface_t* sprite) {
    const double x0 = (slot % m_Columns) * m_Cell;
    const double y0 = (slot / m_Columns) * (m_Cell + k_LabelHeight);
    const int w = cairo_image_surface_get_width(sprite);
    const int h = cairo_image_surface_get_height(sprite);
    const double room = m_Cell - 8;
    // Sprites shrink to fit with a 4-pixel margin but are never enlarged: in a 128 cell, 240 x 60
    // is scaled by 0.5 and 60 x 60 stays as it is.
    const double scale = std::min(1.0, std::min(room / w, room / h));
    cairo_t* cr = cairo_create(m_Surface);
    // Checkerboard under the sprite's own area only.
    const double sw = w * scale;
    const double sh = h * scale;
    const double sx = x0 + (m_Cell - sw) / 2;
    const double sy = y0 + (m_Cell - sh) / 2;
    for (int cy = 0; cy * 8 < sh; ++cy) {
        for (int cx = 0; cx * 8 < sw; ++cx) {
            setColour(cr, ((cx + cy) % 2) ? hex(0xbfbfbf) : hex(0x8f8f8f));
            // Squares in the last row and column are cut to the sprite's edge, so the pattern
            // shows its exact extent.
            cairo_rectangle(cr, sx + cx * 8, sy + cy * 8, std::min(8.0, sw - cx * 8),
                            std::min(8.0, sh - cy * 8));
            cairo_fill(cr);
        }
    }
    cairo_save(cr);
    cairo_translate(cr, sx, sy);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, sprite, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    TextStyle label;
    label.size = 15;
    label.fill = hex(0xffffff);
    label.bold = false;
    drawText(cr, name + "  " + std::to_string(w) + "x" + std::to_string(h), label, x0 + m_Cell / 2.0,
             y0 + m_Cell + k_LabelHeight / 2.0, m_Cell - 4);
    cairo_destroy(cr);
}

void ContactSheet::save(const std::filesystem::path& file) {
    if (cairo_surface_write_to_png(m_Surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace art
