/*
 * Turns a string into an RGBA raster: pango lays the text out and measures its ink, cairo draws
 * the glyphs into an 8-bit coverage surface of that size plus padding, and a last loop pairs the
 * requested colour with that coverage. The font map and context are made once by the constructor
 * and reused across calls, while the layout, font description and surface live for a single call.
 * A raster with zero width and height means there is nothing to draw.
 */
#include "platform/text/text_rasteriser.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/strings/utf8_decode.h"

namespace platform {
namespace {

// One transparent pixel around the ink, so that anti-aliased edges are never cut.
constexpr int k_Padding = 1;

// Maps 0..1 to the nearest byte, so 0.5 becomes 127.5 and rounds to 128. Both ends are clamped
// first, which keeps the cast within a byte's range.
std::uint8_t toByte(float component) {
    if (!(component > 0.0f)) return 0;  // also NaN
    if (component >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(component * 255.0f));
}

// Frees a C library handle at the end of its scope, so the early returns in `rasterise` leak
// nothing. Copying is deleted because two owners would free the same handle twice.
template <typename T, void (*Free)(T*)>
struct Owned {
    T* p;
    explicit Owned(T* pointer) : p(pointer) {}
    ~Owned() {
        if (p) Free(p);
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
};

// `g_object_unref` takes an untyped pointer, so it does not match the `void (*)(T*)` parameter of
// `Owned`; this wrapper has the exact type.
void unrefLayout(PangoLayout* layout) {
    g_object_unref(layout);
}

}  // namespace

TextRasteriser::TextRasteriser(Log& log) : TextRasteriser(log, chooseTextFont(log)) {}

// The context is created from `m_FontMap`, so the map must stay declared before it: members are
// initialised in the order of their declaration.
TextRasteriser::TextRasteriser(Log& log, FontChoice font)
    : m_Log(log),
      m_Font(std::move(font)),
      m_FontMap(pango_cairo_font_map_new()),
      m_Context(pango_font_map_create_context(m_FontMap)) {
    // Grey anti-aliasing: the raster is composited onto any background at any position, where
    // sub-pixel colour fringes would show. Unhinted metrics keep a line's width proportional to
    // the scale, so the layout looks the same at every window size.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(m_Context, options);
    // Pango keeps its own copy of the options, so they can be released here while the context
    // lives on.
    cairo_font_options_destroy(options);
}

TextRasteriser::~TextRasteriser() {
    g_object_unref(m_Context);
    g_object_unref(m_FontMap);
}

TextRaster TextRasteriser::rasterise(const std::string& text, float fontSize, const TextColor& color,
                                     float scale) {
    TextRaster raster;
    const float pixelSize = fontSize * scale;
    // The negated comparisons also reject NaN, which would pass a plain `<= 0` test. Returning
    // here comes before the layout is made, so such calls do not raise `m_LayoutCount`.
    if (text.empty() || !(pixelSize > 0.0f) || !std::isfinite(pixelSize) || !(color.a > 0.0f)) return raster;

    Owned<PangoLayout, unrefLayout> layout(pango_layout_new(m_Context));
    ++m_LayoutCount;
    Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
    pango_font_description_set_family(description.p, m_Font.family().c_str());
    // An absolute size is in device pixels times PANGO_SCALE (1024), with no dpi conversion: font
    // size 24 at scale 1.5 gives 36 pixels, passed as 36864.
    pango_font_description_set_absolute_size(
        description.p, std::min(pixelSize, k_MaxPixelSize) * static_cast<float>(PANGO_SCALE));
    pango_layout_set_font_description(layout.p, description.p);
    pango_layout_set_width(layout.p, -1);
    // Pango requires valid UTF-8, and the length it is given counts bytes, not characters.
    const std::string valid = validUtf8(text);
    pango_layout_set_text(layout.p, valid.c_str(), static_cast<int>(valid.size()));

    PangoRectangle ink{};
    // The ink box is relative to the layout's top-left corner. Text made of spaces alone has an
    // empty one and ends with the default raster.
    pango_layout_get_pixel_extents(layout.p, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0) return raster;
    const int width = ink.width + 2 * k_Padding;
    const int height = ink.height + 2 * k_Padding;
    if (width > k_MaxRasterSide || height > k_MaxRasterSide) {
        m_Log.warning("text too large to draw whole (" + std::to_string(width) + " x " +
                      std::to_string(height) + " pixels); it is cut at " + std::to_string(k_MaxRasterSide) +
                      " pixels");
    }
    // The origin is not moved when a side is capped, so what is cut off lies at the right and the
    // bottom.
    raster.width = std::min(width, k_MaxRasterSide);
    raster.height = std::min(height, k_MaxRasterSide);
    raster.originX = ink.x - k_Padding;
    raster.originY = ink.y - k_Padding;

    // The glyphs' coverage alone, then the label's colour with that coverage as alpha: straight
    // alpha without the rounding loss of un-premultiplying.
    Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, raster.width, raster.height));
    // Cairo reports failure through the surface's status, not a null pointer. `raster` already has
    // its size by now, so a fresh one is returned; otherwise `empty()` would be false with no
    // pixels behind it.
    if (cairo_surface_status(surface.p) != CAIRO_STATUS_SUCCESS) {
        m_Log.warning("cannot allocate a text raster");
        return TextRaster{};
    }
    {
        Owned<cairo_t, cairo_destroy> cr(cairo_create(surface.p));
        // Moves the padded box to the surface's corner: with ink.x at 3, originX is 2 and the ink
        // starts in column 1, after the transparent border.
        cairo_translate(cr.p, -raster.originX, -raster.originY);
        cairo_set_source_rgba(cr.p, 1.0, 1.0, 1.0, 1.0);
        pango_cairo_show_layout(cr.p, layout.p);
    }
    cairo_surface_flush(surface.p);

    const unsigned char* coverage = cairo_image_surface_get_data(surface.p);
    // Cairo may pad its rows, so the source advances by stride, while the output is packed at four
    // bytes a pixel.
    const int stride = cairo_image_surface_get_stride(surface.p);
    const std::uint8_t r = toByte(color.r);
    const std::uint8_t g = toByte(color.g);
    const std::uint8_t b = toByte(color.b);
    const std::uint32_t a = toByte(color.a);
    raster.pixels.resize(static_cast<std::size_t>(raster.width) * raster.height * 4);
    std::uint8_t* out = raster.pixels.data();
    for (int y = 0; y < raster.height; ++y) {
        const unsigned char* row = coverage + static_cast<std::ptrdiff_t>(y) * stride;
        // Adding 127 rounds the division to nearest: alpha 128 with coverage 255 stays 128, and
        // with coverage 100 gives 50. Pixels without coverage still carry the colour, with alpha
        // 0.
        for (int x = 0; x < raster.width; ++x) {
            *out++ = r;
            *out++ = g;
            *out++ = b;
            *out++ = static_cast<std::uint8_t>((a * row[x] + 127) / 255);
        }
    }
    return raster;
}

}  // namespace platform
