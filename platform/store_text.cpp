/*
 * Writes a table of floats as the store's text and reads such a text back. Parsing goes line by
 * line: the first is compared with the header, the lines after it give values until the end line,
 * and its count is checked against the values gathered. A value line that cannot be read is
 * skipped and noted, so the result can hold both values and a problem.
 */
#include "platform/store_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace platform {
namespace {

constexpr const char* k_Header = "platewise-store 1";

std::string formatValue(float value) {
    char buffer[32];
    // Nine significant digits are enough to tell any two floats apart, so the printed value
    // identifies the one it came from.
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

bool parseValue(const std::string& text, float& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtof sets errno on a range error but never clears it, so an ERANGE left by an earlier call
    // would be taken for this one's.
    errno = 0;
    const float parsed = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return false;
    if (errno == ERANGE && std::isfinite(parsed) && parsed != 0.0f) return false;
    value = parsed;
    return true;
}

}  // namespace

std::string formatStoreText(const std::map<std::string, float>& values) {
    std::string contents = std::string(k_Header) + "\n";
    for (const auto& [key, value] : values)
        contents += key + "\t" + formatValue(value) + "\n";
    contents += "end " + std::to_string(values.size()) + "\n";
    return contents;
}

StoreTextRead parseStoreText(const std::string& text) {
    StoreTextRead result;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    bool ended = false;
    std::size_t declared = 0;
    std::string& problem = result.problem;

    while (std::getline(lines, line)) {
        ++lineNumber;
        if (lineNumber == 1) {
            if (line != k_Header) problem = "line 1 is not a store header";
            continue;
        }
        if (ended) {
            problem = "line " + std::to_string(lineNumber) + " follows the end line";
            break;
        }
        if (line.rfind("end ", 0) == 0) {
            ended = true;
            declared = std::strtoul(line.c_str() + 4, nullptr, 10);
            continue;
        }
        const auto tab = line.find('\t');
        float value = 0.0f;
        // The tab test comes first because npos + 1 wraps to 0 and would hand the whole line to
        // parseValue.
        if (tab == std::string::npos || tab == 0 || !parseValue(line.substr(tab + 1), value)) {
            if (problem.empty()) problem = "line " + std::to_string(lineNumber) + " cannot be read";
            continue;
        }
        result.values[line.substr(0, tab)] = value;
    }
    if (problem.empty() && lineNumber == 0) problem = "it is empty";
    if (problem.empty() && !ended) problem = "it ends early";
    if (problem.empty() && declared != result.values.size())
        problem = "it holds a different number of values than it says";
    return result;
}

bool isValidStoreKey(const std::string& key) {
    if (key.empty()) return false;
    for (const char c : key) {
        if (c == '\t' || c == '\n' || c == '\r' || c == '\0') return false;
    }
    return true;
}

}  // namespace platform
