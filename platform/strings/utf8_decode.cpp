/*
 * Decodes UTF-8 one sequence at a time and encodes code points back. decodeUtf8At holds the rules
 * for what is well formed; decodeUtf8 reaches it through forEachCodePoint and validUtf8 calls it
 * directly, so both replace the same bytes. Their loops advance by the length it reports, which is
 * at least 1, so they end.
 */
#include "platform/strings/utf8_decode.h"

namespace platform {

char32_t decodeUtf8At(std::string_view text, std::size_t i, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    length = 1;
    if (lead < 0x80) return lead;
    std::size_t count = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        count = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return k_ReplacementCharacter;
    }
    // A sequence cut short by the end of the text stops here, before the loop could read past it.
    if (i + count > text.size()) return k_ReplacementCharacter;
    for (std::size_t k = 1; k < count; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return k_ReplacementCharacter;
        // Each continuation byte adds six bits: E3 81 82 goes from 3 to 0xC1 to 0x3042.
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    // The minimum catches overlong forms: C1 BF decodes to 0x7F, below the 0x80 a two-byte
    // sequence must reach.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return k_ReplacementCharacter;
    length = count;
    return value;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    forEachCodePoint(text, [&](char32_t c) { result += c; });
    return result;
}

std::string validUtf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); i += length) {
        const char32_t c = decodeUtf8At(text, i, length);
        // A U+FFFD already in the text has length 3 and is copied like other valid sequences.
        if (c == k_ReplacementCharacter && length == 1) {
            appendUtf8(result, c);
        } else {
            result.append(text.substr(i, length));
        }
    }
    return result;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace platform
