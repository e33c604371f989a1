/*
 * Gives callers three shorthands that all funnel into one virtual `write`, so a concrete log
 * overrides only that function to receive every level.
 */
#pragma once

#include <string_view>

namespace platform {

/// The diagnostic log.
class Log {
  public:
    enum class Level { Info, Warning, Error };

    virtual ~Log() = default;
    virtual void write(Level level, std::string_view message) = 0;

    void info(std::string_view message) { write(Level::Info, message); }
    void warning(std::string_view message) { write(Level::Warning, message); }
    void error(std::string_view message) { write(Level::Error, message); }
};

}  // namespace platform
