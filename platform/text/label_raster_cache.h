#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/text_rasteriser.h"
#include "platform/labels/text_labels.h"

namespace platform {

/// The last raster of each label. The game empties every label at the start of a frame and
/// writes the same strings again, so a label is compared by what it shows (text and size) and by
/// the scale, never by whether it was written, and is laid out again only when one of those
/// changed. Rasters are white; whoever draws one tints it with the label's current `color`.
class LabelRasterCache {
  public:
    /// The colour every raster is made in: opaque white, so that tinting gives the label's colour.
    static constexpr TextColor k_RasterColor{1.0f, 1.0f, 1.0f, 1.0f};

    struct Entry {
        TextRaster raster;
        /// Changes whenever `raster` is made again, so that whoever copied it can tell.
        std::uint64_t generation = 0;
        std::string text;
        float fontSize = 0.0f;
        /// The label's colour as of the last call, to tint the raster with.
        TextColor color;
        float scale = 0.0f;
    };

    explicit LabelRasterCache(TextRasteriser& rasteriser) : m_Rasteriser(rasteriser) {}

    /// The raster of the label in `slot` at `scale` device pixels per canvas unit, or nullptr
    /// when its text is empty. An empty label keeps its last raster, so a string that blinks is
    /// not laid out again each time it comes back.
    const Entry* rasterOf(std::size_t slot, const TextLabel& label, float scale);

    TextRasteriser& rasteriser() { return m_Rasteriser; }

  private:
    TextRasteriser& m_Rasteriser;
    std::vector<Entry> m_Entries;
    std::uint64_t m_NextGeneration = 1;
};

}  // namespace platform
