/*
 * Keeps the atlas pages that are textures in step with what the frames draw. `require` marks a
 * frame's pages as used and asks the backend to load the absent ones; `endFrame` drops those idle
 * too long. A load may stay pending over several frames: such a page counts as missing in
 * `require` but as held wherever pages are released. Each frame must be closed with `endFrame`,
 * since the idle limit and the comparison with the previous frame both rest on its counter.
 */
#include "platform/pictures/page_residency.h"

#include <algorithm>

namespace platform {

PageResidency::PageResidency(PageTextures& textures, int idleFrames, LeftScreen leftScreen)
    : m_Textures(textures), m_IdleFrames(idleFrames), m_LeftScreen(leftScreen) {}

PageResidency::~PageResidency() = default;

void PageResidency::useAtlas(const std::shared_ptr<Atlas>& atlas) {
    if (atlas == m_Atlas) return;
    releaseAll();
    m_Atlas = atlas;
    m_Slots.assign(m_Atlas ? static_cast<std::size_t>(m_Atlas->pageCount()) : 0, Slot{});
}

void PageResidency::require(const std::vector<int>& pages) {
    m_Missing.clear();
    for (int index : pages) {
        if (index < 0 || index >= static_cast<int>(m_Slots.size())) continue;
        Slot& slot = m_Slots[static_cast<std::size_t>(index)];
        // `used` tells a real use from the initial `lastUsed` of 0: in frame 1, a page never drawn
        // from would otherwise seem to have been used in frame 0.
        if (slot.used && slot.lastUsed == m_Frame - 1) m_SharesPreviousFrame = true;
        slot.lastUsed = m_Frame;
        slot.used = true;
        // A pending page is neither resident nor failed, so it is collected again on each call
        // until the backend answers Ready or Failed.
        if (!slot.resident && !slot.failed &&
            std::find(m_Missing.begin(), m_Missing.end(), index) == m_Missing.end()) {
            m_Missing.push_back(index);
        }
    }
    if (m_Missing.empty()) return;
    // This must follow the loop above, which has stamped the pages this frame needs and so spares
    // them. It must precede the loads, or both screens' pages would be held at once.
    if (m_LeftScreen == LeftScreen::LetGo && !m_SharesPreviousFrame) releaseUnusedThisFrame();
    // Every missing page starts decoding before the first is waited for.
    for (int index : m_Missing)
        m_Atlas->prefetch(index);
    for (int index : m_Missing) {
        Slot& slot = m_Slots[static_cast<std::size_t>(index)];
        const PageTextures::Load load = m_Textures.loadPage(*m_Atlas, index);
        slot.resident = load == PageTextures::Load::Ready;
        slot.pending = load == PageTextures::Load::Pending;
        // A page that cannot be read or made a texture has been reported; it is not tried again.
        slot.failed = load == PageTextures::Load::Failed;
    }
}

void PageResidency::requireBatchPages(const std::vector<RenderBatch>& batches, std::size_t count) {
    m_BatchPages.clear();
    for (std::size_t i = 0; i < count; ++i)
        m_BatchPages.push_back(batches[i].page);
    require(m_BatchPages);
}

bool PageResidency::resident(int index) const {
    return index >= 0 && index < static_cast<int>(m_Slots.size()) &&
           m_Slots[static_cast<std::size_t>(index)].resident;
}

void PageResidency::endFrame() {
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        Slot& slot = m_Slots[i];
        // With the default limit of 300, a page last used in frame 10 stays through the end of
        // frame 309 and is released at the end of frame 310.
        if ((slot.resident || slot.pending) && m_Frame - slot.lastUsed >= m_IdleFrames) {
            m_Textures.releasePage(static_cast<int>(i));
            slot.resident = false;
            slot.pending = false;
        }
    }
    ++m_Frame;
    m_SharesPreviousFrame = false;
}

void PageResidency::releaseUnusedThisFrame() {
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        Slot& slot = m_Slots[i];
        if ((slot.resident || slot.pending) && slot.lastUsed != m_Frame) {
            m_Textures.releasePage(static_cast<int>(i));
            slot.resident = false;
            slot.pending = false;
        }
    }
}

// `failed` stays set, so a page that could not be loaded is not retried until `useAtlas` brings a
// different atlas and fresh slots.
void PageResidency::releaseAll() {
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        if (m_Slots[i].resident || m_Slots[i].pending) m_Textures.releasePage(static_cast<int>(i));
        m_Slots[i].resident = false;
        m_Slots[i].pending = false;
    }
}

int PageResidency::residentCount() const {
    return static_cast<int>(
        std::count_if(m_Slots.begin(), m_Slots.end(), [](const Slot& s) { return s.resident; }));
}

}  // namespace platform
