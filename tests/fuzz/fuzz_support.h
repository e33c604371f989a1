#pragma once
// What the harnesses share: a scratch directory for the store and a log that keeps nothing.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/log/log.h"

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

/// Stops the run at a broken property, saying which; libFuzzer then keeps the input.
[[noreturn]] inline void broken(const std::string& what) {
    std::fprintf(stderr, "broken: %s\n", what.c_str());
    std::abort();
}

/// A key or text as a message shows it, every byte that is not printable ASCII as \xNN.
inline std::string shown(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, byte >= 0x20 && byte < 0x7f ? "%c" : "\\x%02x", byte);
        out += escaped;
    }
    return out;
}

/// Two stored floats are the same value: bit for bit, any NaN matching any NaN.
inline bool sameValue(float a, float b) {
    if (a != a || b != b) return a != a && b != b;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

/// The store read back holds exactly the values it was written with.
inline void expectSameValues(const std::map<std::string, float>& written,
                             const std::map<std::string, float>& read) {
    for (const auto& [key, value] : written) {
        const auto it = read.find(key);
        if (it == read.end()) broken("the key '" + shown(key) + "' is not read back");
        if (!sameValue(it->second, value)) {
            char values[96];
            std::snprintf(values, sizeof values, "%.9g is read back as %.9g", static_cast<double>(value),
                          static_cast<double>(it->second));
            broken("the key '" + shown(key) + "': " + values);
        }
    }
    if (read.size() != written.size()) broken("more keys are read back than were written");
}

}  // namespace fuzzing
