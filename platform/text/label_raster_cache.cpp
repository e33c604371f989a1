#include "platform/text/label_raster_cache.h"

namespace platform {

const LabelRasterCache::Entry* LabelRasterCache::rasterOf(std::size_t slot, const TextLabel& label,
                                                          float scale) {
    if (label.text().empty()) return nullptr;
    if (slot >= m_Entries.size()) m_Entries.resize(slot + 1);
    Entry& entry = m_Entries[slot];
    // The colour is applied when the raster is drawn, so a label that only changes colour (a
    // flashing banner) keeps its layout.
    entry.color = label.color();
    const bool same = entry.generation != 0 && entry.text == label.text() &&
                      entry.fontSize == label.fontSize() && entry.scale == scale;
    if (!same) {
        entry.raster = m_Rasteriser.rasterise(label.text(), label.fontSize(), k_RasterColor, scale);
        entry.generation = m_NextGeneration++;
        entry.text = label.text();
        entry.fontSize = label.fontSize();
        entry.scale = scale;
    }
    return &entry;
}

}  // namespace platform
