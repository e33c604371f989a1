/*
 * Decides, frame by frame, which atlas pages are held as textures. `require` stamps the pages a
 * frame draws from and uploads the missing ones, `endFrame` releases those left unused too long
 * and advances the frame counter, and `useAtlas` starts over for a different atlas. They share one
 * slot per page, so `useAtlas` must come before `require`: without slots each index is skipped.
 */
#include "platform/page_residency.h"

#include <algorithm>

namespace platform {

PageResidency::PageResidency(PageTextures& textures, int idleFrames)
    : m_Textures(textures), m_IdleFrames(idleFrames) {}

PageResidency::~PageResidency() = default;

void PageResidency::useAtlas(const std::shared_ptr<Atlas>& atlas) {
    if (atlas == m_Atlas) return;
    // The slots still describe the old atlas here, so its textures must go before the slots are
    // replaced.
    releaseAll();
    m_Atlas = atlas;
    m_Slots.assign(m_Atlas ? static_cast<std::size_t>(m_Atlas->pageCount()) : 0, Slot{});
}

void PageResidency::require(const std::vector<int>& pages) {
    m_Missing.clear();
    for (int index : pages) {
        if (index < 0 || index >= static_cast<int>(m_Slots.size())) continue;
        Slot& slot = m_Slots[static_cast<std::size_t>(index)];
        slot.lastUsed = m_Frame;
        if (!slot.resident && !slot.failed &&
            std::find(m_Missing.begin(), m_Missing.end(), index) == m_Missing.end()) {
            m_Missing.push_back(index);
        }
    }
    if (m_Missing.empty()) return;
    // Every missing page starts decoding before the first is waited for.
    for (int index : m_Missing)
        m_Atlas->prefetch(index);
    for (int index : m_Missing) {
        Slot& slot = m_Slots[static_cast<std::size_t>(index)];
        const std::shared_ptr<const AtlasPage> pixels = m_Atlas->page(index);
        // A page that cannot be read or made a texture has been reported; it is not tried again.
        slot.resident = pixels && m_Textures.uploadPage(index, *pixels);
        slot.failed = !slot.resident;
    }
}

bool PageResidency::resident(int index) const {
    return index >= 0 && index < static_cast<int>(m_Slots.size()) &&
           m_Slots[static_cast<std::size_t>(index)].resident;
}

void PageResidency::endFrame() {
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        Slot& slot = m_Slots[i];
        // With a limit of 2, a page last used in frame 5 survives the end of frame 6 (6 - 5 = 1)
        // and is released at the end of frame 7.
        if (slot.resident && m_Frame - slot.lastUsed >= m_IdleFrames) {
            m_Textures.releasePage(static_cast<int>(i));
            slot.resident = false;
        }
    }
    ++m_Frame;
}

void PageResidency::releaseAll() {
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        if (m_Slots[i].resident) m_Textures.releasePage(static_cast<int>(i));
        m_Slots[i].resident = false;
    }
}

int PageResidency::residentCount() const {
    return static_cast<int>(
        std::count_if(m_Slots.begin(), m_Slots.end(), [](const Slot& s) { return s.resident; }));
}

}  // namespace platform
