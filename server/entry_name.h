#pragma once

#include <string>

namespace server {

inline constexpr int k_NameLongest = 16;

/// Why `name` is not a name the board takes, or empty when it is: 1 to 16 characters (code points)
/// of well-formed UTF-8, each a letter or digit of any script (or a mark its letters take), a
/// space, '-', '_' or '.', and not spaces only. A name is kept as it is given and only ever sent
/// back as data.
std::string nameProblem(const std::string& name);

}  // namespace server
