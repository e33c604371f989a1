#include "platform/headless/recording_log.h"

#include <cstdio>

#include "platform/strings/shown_text.h"
#include "platform/log/stream_log.h"

namespace platform {

void RecordingLog::write(Level level, std::string_view message) {
    m_Lines.push_back(formatLogLine(level, message));
    // The trace keeps the line as it was written; the terminal gets it with its control bytes escaped.
    if (m_EchoWarnings && level != Level::Info)
        std::fprintf(stderr, "platewise: %s\n", shownText(m_Lines.back()).c_str());
}

std::vector<std::string> RecordingLog::takeLines() {
    std::vector<std::string> lines;
    lines.swap(m_Lines);
    return lines;
}

}  // namespace platform
