#pragma once

#include <cstdio>

#include "platform/log/log.h"

namespace platform {

/// A log that writes every line to a C stream (standard error by default) with its level.
class StreamLog : public Log {
  public:
    explicit StreamLog(std::FILE* stream = stderr) : m_Stream(stream) {}
    void write(Level level, std::string_view message) override;

  private:
    std::FILE* m_Stream;
};

/// The text a log line carries in traces and on the console: the message, with "warning: " or
/// "error: " before it for those levels.
std::string formatLogLine(Log::Level level, std::string_view message);

}  // namespace platform
