#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Outside text (a path, a key, a line of a file) as a message quotes it: every control byte, every
/// C1 control and every byte that is not well-formed UTF-8 as \xNN, so that nothing that reaches
/// the terminal can move its cursor, change its colours or retitle its window. Letters of any
/// script are kept.
std::string shownText(std::string_view text);

}  // namespace platform
