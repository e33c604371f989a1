#include "platform/text/label_raster_cache.h"

namespace platform {

const LabelRasterCache::Entry* LabelRasterCache::rasterOf(std::size_t slot, const TextLabel& label,
                                                          float scale) {
    if (label.text().empty()) return nullptr;
    if (slot >= m_Entries.size()) m_Entries.resize(slot + 1);
    Entry& entry = m_Entries[slot];
    const bool same = entry.generation != 0 && entry.text == label.text() &&
                      entry.fontSize == label.fontSize() && entry.color == label.color() &&
                      entry.scale == scale;
    if (!same) {
        entry.raster = m_Rasteriser.rasterise(label.text(), label.fontSize(), label.color(), scale);
        entry.generation = m_NextGeneration++;
        entry.text = label.text();
        entry.fontSize = label.fontSize();
        entry.color = label.color();
        entry.scale = scale;
    }
    return &entry;
}

}  // namespace platform
