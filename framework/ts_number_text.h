#pragma once

#include <string>

namespace Tessel {

/// The shortest decimal that reads back as the same float, as a number prints by default.
std::string ShortestText(float value);

}  // namespace Tessel
