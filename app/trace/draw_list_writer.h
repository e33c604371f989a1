#pragma once

#include <string>
#include <vector>

#include "app/trace/json_writer.h"
#include "framework/engine/ts_graphics_engine.h"

namespace app {

/// Writes a frame's draw list as the trace's JSON array, one frame after another: a list equal to
/// the last frame's, draw for draw and bit for bit, is copied as the text written then. The same
/// text, for a copy: the draws are most of a line, and most frames draw what the one before drew.
class DrawListWriter {
  public:
    using ImageDraw = Tessel::Engine::TsGraphicsEngine::ImageDraw;

    void write(JsonWriter& json, const std::vector<ImageDraw>& draws);

    /// The array's text, written by any writer: [[name, x, y], [name, x, y, degree], ...].
    static void writeFresh(JsonWriter& json, const std::vector<ImageDraw>& draws);

  private:
    bool sameAsLast(const std::vector<ImageDraw>& draws) const;

    bool m_HasLast = false;
    std::vector<ImageDraw> m_Last;
    std::string m_LastText;
    JsonWriter m_Own;
};

}  // namespace app
