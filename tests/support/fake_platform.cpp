/*
 * Keeps each log message as a line made by the platform's own formatter, and answers 0 for a
 * preference never stored.
 */
#include "tests/support/fake_platform.h"

#include "platform/log/stream_log.h"

namespace testing_support {

void FakePlatform::MemoryLog::write(Level level, std::string_view message) {
    lines.push_back(platform::formatLogLine(level, message));
}

float FakePlatform::MemoryPreferences::get(const std::string& key) const {
    const auto it = values.find(key);
    return it == values.end() ? 0.0f : it->second;
}

}  // namespace testing_support
