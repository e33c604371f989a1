#pragma once
// What the harnesses share: a scratch directory for the store and a log that keeps nothing.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/log.h"

namespace fuzzing {

class QuietLog final : public platform::Log {
  public:
    void write(Level, std::string_view) override {}
};

/// One directory for the whole run, emptied before every input; in memory when the machine has
/// /dev/shm, so that the store's flushes cost little.
inline const std::filesystem::path& scratchDirectory() {
    // Never destroyed, so that the clean-up at exit still finds it.
    static const std::filesystem::path* directory = [] {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "platewise-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return new std::filesystem::path(pattern);
    }();
    static const bool cleanedAtExit = std::atexit([] {
                                          std::error_code ignored;
                                          std::filesystem::remove_all(*directory, ignored);
                                      }) == 0;
    (void)cleanedAtExit;
    return *directory;
}

/// The scratch directory, emptied, with a `data` directory inside for the store.
inline std::filesystem::path freshDataDirectory() {
    const std::filesystem::path data = scratchDirectory() / "data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directory(data);
    return data;
}

/// Two stored floats are the same value: bit for bit, any NaN matching any NaN.
inline bool sameValue(float a, float b) {
    if (a != a || b != b) return a != a && b != b;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace fuzzing
