/*
 * Makes text fit to quote in a message by decoding it one sequence at a time and writing the bytes
 * of controls and malformed input as hexadecimal escapes, the rest unchanged.
 */
#include "platform/strings/shown_text.h"

#include <cstdio>

#include "platform/strings/utf8_decode.h"

namespace platform {
namespace {

void appendEscaped(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        char escaped[8];
        // Without the cast a signed char of 0x9b would be sign-extended and print as ffffff9b.
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
        out += escaped;
    }
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

}  // namespace

std::string shownText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); i += length) {
        const char32_t c = decodeUtf8At(text, i, length);
        const std::string_view bytes = text.substr(i, length);
        // A malformed byte decodes as U+FFFD too; only a real one is three bytes long.
        const bool malformed = c == k_ReplacementCharacter && length == 1;
        if (malformed || isControl(c)) {
            // A C1 control is escaped byte by byte: U+009B becomes \xc2\x9b.
            appendEscaped(out, bytes);
        } else {
            out += bytes;
        }
    }
    return out;
}

}  // namespace platform
