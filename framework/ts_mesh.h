#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ts_vector.h"

namespace Tessel {

/// Triangles with texture coordinates, in canvas units relative to the draw position.
struct TsMesh {
    std::string Name;
    std::vector<TsFloat2> Positions;
    std::vector<TsFloat2> TexCoords;
    std::vector<std::uint16_t> Indices;
};

/// What text layout leaves for drawing: the glyph triangles of one piece of text.
struct TsTextLayout {
    TsMesh Glyphs;
};

}  // namespace Tessel
