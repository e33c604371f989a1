#include "platform/log/stream_log.h"

#include <string>

#include "platform/strings/shown_text.h"

namespace platform {

std::string formatLogLine(Log::Level level, std::string_view message) {
    std::string line;
    switch (level) {
        case Log::Level::Info:
            break;
        case Log::Level::Warning:
            line = "warning: ";
            break;
        case Log::Level::Error:
            line = "error: ";
            break;
    }
    line.append(message);
    return line;
}

void StreamLog::write(Level level, std::string_view message) {
    // A message may quote outside input (a store key, a file's line): nothing of it steers the terminal.
    const std::string line = shownText(formatLogLine(level, message));
    std::fprintf(m_Stream, "platewise: %s\n", line.c_str());
    std::fflush(m_Stream);
}

}  // namespace platform
