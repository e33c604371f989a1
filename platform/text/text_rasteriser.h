#pragma once

#include <string>

#include "platform/log/log.h"
#include "platform/text/font_choice.h"
#include "platform/text/text_raster.h"
#include "platform/labels/text_labels.h"

using PangoContext = struct _PangoContext;
using PangoFontMap = struct _PangoFontMap;

namespace platform {

/// Lays out and rasterises running text with pango in the chosen family, one line per line
/// break, never wrapped, left-aligned.
class TextRasteriser {
  public:
    /// The largest glyph size, in device pixels, and the largest side of a raster: beyond these a
    /// bad size would only cost memory, so text is capped or cut there.
    static constexpr float k_MaxPixelSize = 1024.0f;
    static constexpr int k_MaxRasterSide = 8192;

    TextRasteriser(Log& log, FontChoice font);
    /// Chooses the font through fontconfig (see `chooseTextFont`).
    explicit TextRasteriser(Log& log);
    ~TextRasteriser();
    TextRasteriser(const TextRasteriser&) = delete;
    TextRasteriser& operator=(const TextRasteriser&) = delete;

    const FontChoice& font() const { return m_Font; }

    /// `text` (UTF-8; malformed bytes show as U+FFFD) at `fontSize` canvas units in `color`, at
    /// `scale` device pixels per canvas unit. Empty when nothing would show: empty or blank text,
    /// a size or scale that is not a positive number, a colour with no alpha.
    TextRaster rasterise(const std::string& text, float fontSize, const TextColor& color, float scale);

    /// How many layouts have been made since construction.
    int layoutCount() const { return m_LayoutCount; }

  private:
    Log& m_Log;
    FontChoice m_Font;
    PangoFontMap* m_FontMap = nullptr;
    PangoContext* m_Context = nullptr;
    int m_LayoutCount = 0;
};

}  // namespace platform
