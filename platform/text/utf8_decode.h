#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t k_ReplacementCharacter = U'\uFFFD';

/// The code points of UTF-8 text; each byte that does not begin a well-formed sequence (overlong,
/// surrogate, beyond U+10FFFF, cut short) becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

/// `text` with every malformed byte replaced by U+FFFD, so that it can be handed to libraries
/// that require valid UTF-8.
std::string validUtf8(std::string_view text);

}  // namespace platform
