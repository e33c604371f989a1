#pragma once

#include <string>
#include <string_view>

#include "platform/text/font_choice.h"

namespace platform {

/// The characters of `text` (UTF-8) that `font`'s own family has no glyph for, each once, in the
/// order they first occur. Control characters such as line breaks are not drawn and never count;
/// a malformed byte counts as U+FFFD.
std::u32string missingCharacters(const FontChoice& font, std::string_view text);

/// "U+XXXX" for each code point, for messages.
std::string describeCodePoints(const std::u32string& codePoints);

}  // namespace platform
