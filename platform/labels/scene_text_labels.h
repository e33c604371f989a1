#pragma once

#include <vector>

#include "platform/log/log.h"
#include "platform/labels/text_labels.h"

namespace platform {

/// The fifteen text labels "t0" ... "t14" under the scene object "Canvas". Every backend holds
/// one; only the backends that show frames draw them.
class SceneTextLabels final : public TextLabels {
  public:
    static constexpr int k_LabelCount = 15;

    explicit SceneTextLabels(Log& log);

    TextLabel* findLabel(const std::string& path) override;
    const std::vector<TextLabel>& labels() const override { return m_Labels; }

  private:
    Log& m_Log;
    std::vector<TextLabel> m_Labels;
};

}  // namespace platform
