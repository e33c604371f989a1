#pragma once

#include <string>

namespace platform {

/// Whether `program` is an executable file in one of the directories of `searchPath`, a list
/// separated by colons as in PATH (an empty entry is the current directory; none at all finds
/// nothing).
bool programOnSearchPath(const std::string& program, const char* searchPath);

}  // namespace platform
