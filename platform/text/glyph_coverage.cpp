/*
 * Finds the characters of a text that a font lacks and prints code points for a message.
 */
#include "platform/text/glyph_coverage.h"

#include <cstdio>

#include "platform/strings/utf8_decode.h"

namespace platform {

std::u32string missingCharacters(const FontChoice& font, std::string_view text) {
    std::u32string missing;
    for (const char32_t c : decodeUtf8(text)) {
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        // The search of missing keeps each character once, in order of first appearance.
        if (control || font.covers(c) || missing.find(c) != std::u32string::npos) continue;
        missing += c;
    }
    return missing;
}

std::string describeCodePoints(const std::u32string& codePoints) {
    std::string result;
    for (const char32_t c : codePoints) {
        char buffer[16];
        // At least four digits: 0x41 gives U+0041, 0x1F600 gives U+1F600.
        std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
        if (!result.empty()) result += ' ';
        result += buffer;
    }
    return result;
}

}  // namespace platform
