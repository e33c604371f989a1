/*
 * Prints log messages to a C stream, each behind the program's name and, unless its level is Info,
 * a word for that level.
 */
#include "platform/stream_log.h"

#include <string>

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
    const std::string line = formatLogLine(level, message);
    std::fprintf(m_Stream, "platewise: %s\n", line.c_str());
    // An abrupt end of the run could otherwise lose buffered lines.
    std::fflush(m_Stream);
}

}  // namespace platform
