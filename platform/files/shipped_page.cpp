#include "platform/files/shipped_page.h"

#include <cctype>
#include <cstdio>
#include <system_error>

namespace platform {
namespace {

bool hasScheme(const std::string& address) {
    // RFC 3986: a letter, then letters, digits, '+', '-' or '.', then ':'.
    if (address.empty() || !std::isalpha(static_cast<unsigned char>(address[0]))) return false;
    for (char c : address) {
        if (c == ':') return true;
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

/// A file path as the path of a file:// address: every byte that may not stand in a path is
/// percent-encoded, so that spaces or non-ASCII folder names survive the trip to the browser.
std::string encodedPath(const std::string& path) {
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> browserAddress(const std::string& address,
                                          const std::vector<std::filesystem::path>& directories) {
    if (hasScheme(address)) return address;
    if (address.empty()) return std::nullopt;
    const std::filesystem::path page(address);
    std::vector<std::filesystem::path> candidates;
    if (page.is_absolute()) {
        candidates.push_back(page);
    } else {
        for (const auto& directory : directories)
            candidates.push_back(directory / page);
    }
    for (const auto& candidate : candidates) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        const auto absolute = std::filesystem::absolute(candidate, ec).lexically_normal();
        if (ec) continue;
        return "file://" + encodedPath(absolute.string());
    }
    return std::nullopt;
}

}  // namespace platform
