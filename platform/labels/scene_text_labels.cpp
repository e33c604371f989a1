/*
 * Builds the fixed set of text labels once and finds them by exact path with a linear scan.
 */
#include "platform/labels/scene_text_labels.h"

#include <string>

namespace platform {

SceneTextLabels::SceneTextLabels(Log& log) : m_Log(log) {
    m_Labels.reserve(k_LabelCount);
    for (int k = 0; k < k_LabelCount; ++k)
        m_Labels.emplace_back("Canvas/t" + std::to_string(k));
}

TextLabel* SceneTextLabels::findLabel(const std::string& path) {
    for (TextLabel& label : m_Labels) {
        // The pointer stays valid as long as the vector does, since nothing is added after
        // construction.
        if (label.path() == path) return &label;
    }
    m_Log.warning("the scene has no text label at '" + path + "'");
    return nullptr;
}

}  // namespace platform
