#pragma once

#include <string>
#include <vector>

#include "platform/log/log.h"

namespace platform {

/// The log as the browser's console. A test run also keeps every line for the trace of the frame
/// it was written in.
class WebLog final : public Log {
  public:
    explicit WebLog(bool keepLines = false) : m_KeepLines(keepLines) {}

    void write(Level level, std::string_view message) override;
    /// The lines written since the last call, oldest first (only when lines are kept).
    std::vector<std::string> takeLines();

  private:
    bool m_KeepLines;
    std::vector<std::string> m_Lines;
};

}  // namespace platform
