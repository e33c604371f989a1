#pragma once

#include <string>
#include <vector>

#include "platform/log/log.h"

namespace platform {

/// A log that keeps every line for the trace of the frame it was written in; warnings and errors
/// also go to standard error at once.
class RecordingLog final : public Log {
  public:
    explicit RecordingLog(bool echoWarnings = true) : m_EchoWarnings(echoWarnings) {}

    void write(Level level, std::string_view message) override;

    /// The lines written since the last call, oldest first.
    std::vector<std::string> takeLines();

  private:
    bool m_EchoWarnings;
    std::vector<std::string> m_Lines;
};

}  // namespace platform
