/*
 * Sends each formatted log line to the browser's console and, if the log was built to keep lines,
 * holds a copy until takeLines hands it over.
 */
#include "platform/web/web_log.h"

#include "platform/log/stream_log.h"
#include "platform/web/web_bridge.h"

namespace platform {

void WebLog::write(Level level, std::string_view message) {
    const std::string line = formatLogLine(level, message);
    if (m_KeepLines) m_Lines.push_back(line);
    pw_console(level == Level::Info ? 0 : (level == Level::Warning ? 1 : 2), line.c_str());
}

std::vector<std::string> WebLog::takeLines() {
    std::vector<std::string> lines;
    // The swap empties m_Lines, so no line is handed out twice.
    lines.swap(m_Lines);
    return lines;
}

}  // namespace platform
