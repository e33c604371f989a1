/*
 * Turns a table of named floats into the store's text and back, and decides which entries a table
 * may take. The check before storing and the parsing share one key rule, so a key accepted for
 * storing is accepted when read. Reading goes line by line and carries on past a bad line,
 * collecting what it can and keeping the first problem met; the end line's count is then compared
 * with what was collected. The functions share no state and report trouble in their results.
 */
#include "platform/store/store_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "platform/strings/shown_text.h"

namespace platform {
namespace {

// Spaces would make a key ambiguous with the end line, and control characters break lines.
bool isKeyCharacter(char c) {
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and
    // fail the comparison with 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7f;
}

std::string keyRefusal(const std::string& key) {
    if (key.empty()) return "a store key may not be empty";
    if (key.size() > k_StoreKeyMaxLength)
        return "a store key may not be longer than " + std::to_string(k_StoreKeyMaxLength) + " characters";
    for (const char c : key) {
        if (!isKeyCharacter(c))
            return "the store key '" + shownText(key) + "' holds a space or a control character";
    }
    return {};
}

std::string formatValue(float value) {
    // Nine significant digits give every float back exactly, subnormals included.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

enum class ValueRead { Ok, NotANumber, NotFinite };

ValueRead parseValue(std::string_view text, float& value) {
    // strtof skips leading white space, so a value such as " 1" has to be refused here, before the
    // call.
    if (text.empty() || !isKeyCharacter(text.front())) return ValueRead::NotANumber;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const float parsed = std::strtof(copy.c_str(), &end);
    // Anything left over, as the x in "1.5x", makes the whole text not a number.
    if (end != copy.c_str() + copy.size()) return ValueRead::NotANumber;
    // An underflow (ERANGE with a subnormal or zero result) is still the nearest float; an
    // overflow gives infinity and is refused below with nan and inf.
    if (!std::isfinite(parsed)) return ValueRead::NotFinite;
    value = parsed;
    return ValueRead::Ok;
}

bool parseEndLine(std::string_view line, std::size_t& count) {
    constexpr std::string_view prefix = "end ";
    if (line.substr(0, prefix.size()) != prefix || line.size() == prefix.size()) return false;
    // At most nine digits, so count cannot exceed 999999999 and fits even a 32-bit size_t.
    if (line.size() - prefix.size() > 9) return false;
    count = 0;
    for (const char c : line.substr(prefix.size())) {
        if (c < '0' || c > '9') return false;
        count = count * 10 + static_cast<std::size_t>(c - '0');
    }
    return true;
}

}  // namespace

std::string storeRefusal(const StoreValues& values, const std::string& key, float value) {
    std::string problem = keyRefusal(key);
    if (!problem.empty()) return problem;
    if (!std::isfinite(value))
        return "the value for the store key '" + shownText(key) + "' is not a finite number";
    // A full table still takes a new value for a key it already holds; only a further key is
    // refused.
    if (values.size() >= k_StoreMaxKeys && values.count(key) == 0)
        return "the store holds " + std::to_string(k_StoreMaxKeys) + " keys already; '" + shownText(key) +
               "' is not added";
    return {};
}

std::string writeStoreText(const StoreValues& values) {
    std::string text = std::string(k_StoreTextHeader) + "\n";
    text.reserve(values.size() * 32 + 32);
    for (const auto& [key, value] : values) {
        text += key;
        text += '\t';
        text += formatValue(value);
        text += '\n';
    }
    text += "end " + std::to_string(values.size()) + "\n";
    return text;
}

StoreTextRead readStoreText(std::string_view text) {
    StoreTextRead read;
    if (text.size() > k_StoreTextMaxBytes) {
        read.problem = "it is larger than " + std::to_string(k_StoreTextMaxBytes / 1024 / 1024) + " MB";
        return read;
    }
    std::string& problem = read.problem;
    // The first problem is the one reported; later ones, often its consequences, are dropped.
    const auto note = [&](const std::string& what) {
        if (problem.empty()) problem = what;
    };
    bool ended = false;
    std::size_t declared = 0;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find('\n', start);
        if (stop == std::string_view::npos) stop = text.size();
        std::string_view line = text.substr(start, stop - start);
        // After a last line without a newline this is one past the size, which ends the loop; a
        // final newline makes no extra empty line.
        start = stop + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string where = "line " + std::to_string(lineNumber);

        if (lineNumber == 1) {
            if (line != k_StoreTextHeader) note(where + " is not a store header");
            continue;
        }
        if (ended) {
            note(where + " follows the end line");
            break;
        }
        if (parseEndLine(line, declared)) {
            ended = true;
            continue;
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            note(where + " cannot be read");
            continue;
        }
        const std::string key(line.substr(0, tab));
        if (!keyRefusal(key).empty()) {
            note(where + " cannot be read");
            continue;
        }
        float value = 0.0f;
        switch (parseValue(line.substr(tab + 1), value)) {
            case ValueRead::Ok:
                // A repeated key keeps its later value, so two lines for one key under "end 2"
                // leave one value, and the count check below reports it.
                read.values[key] = value;
                break;
            case ValueRead::NotANumber:
                note(where + " cannot be read");
                break;
            case ValueRead::NotFinite:
                note(where + ": the value of '" + shownText(key) + "' is not a finite number");
                break;
        }
    }
    if (lineNumber == 0) note("it is empty");
    if (!ended) note("it ends early");
    if (declared != read.values.size()) note("it holds a different number of values than it says");
    // Taken before the trimming below, so that 5000 sound keys cut to 3072 do not count as lost;
    // four values under "end 5" do.
    read.valuesLost = ended && declared > read.values.size();
    if (read.values.size() > k_StoreMaxKeys) {
        note("it holds more than " + std::to_string(k_StoreMaxKeys) + " keys");
        read.values.erase(std::next(read.values.begin(), k_StoreKeysKeptOfOverfull), read.values.end());
    }
    return read;
}

}  // namespace platform
