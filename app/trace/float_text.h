#pragma once

#include <string>

namespace app {

/// The shortest decimal text that reads back as the same float, in the form std::to_chars gives
/// it (fixed or scientific, whichever is shorter, fixed on a tie). Made with printf and strtof
/// alone, so that every standard library (the browser build's among them) writes the same text.
/// `value` must be finite.
std::string shortestFloatText(float value);

}  // namespace app
