#pragma once
// The one UTF-8 decoder of the code: the running text (glyph coverage, layout) and the game's digit
// strings read text through it, so that every part agrees on what a malformed byte is.
#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t k_ReplacementCharacter = U'\uFFFD';

/// The code point of the sequence that starts at byte `i` of `text`, and in `length` the bytes it
/// took. A byte that does not begin a well-formed sequence (a stray continuation byte, a lead byte
/// that cannot begin one, a sequence cut short, overlong, a surrogate or beyond U+10FFFF) gives
/// U+FFFD with `length` 1, so each malformed byte takes exactly one place and decoding goes on with
/// the next byte.
char32_t decodeUtf8At(std::string_view text, std::size_t i, std::size_t& length);

/// Calls `visit` with every code point of `text` in order, malformed bytes as U+FFFD.
template <typename Visit>
void forEachCodePoint(std::string_view text, Visit&& visit) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); i += length)
        visit(decodeUtf8At(text, i, length));
}

/// The code points of UTF-8 text, malformed bytes as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

/// Appends the UTF-8 form of the code point `c` (at most U+10FFFF) to `out`.
void appendUtf8(std::string& out, char32_t c);

/// `text` with every malformed byte replaced by U+FFFD, so that it can be handed to libraries
/// that require valid UTF-8.
std::string validUtf8(std::string_view text);

}  // namespace platform
