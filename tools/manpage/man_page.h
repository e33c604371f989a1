#pragma once

#include <string>

namespace manpage {

/// The manual page (troff, section 6) of the program whose `--help` text is `usage`, so that the
/// two never say different things. The text's shape: a first line "Name: summary.", blocks
/// separated by blank lines, each opened by a heading ending in ':' ("Usage:" gives the synopsis,
/// one that begins with "Keys" the keys, the first other heading the options, later ones
/// sub-sections of them), entries "  TERM  Description"
/// with continuation lines indented further, and a closing "Exit codes: ..." line.
std::string manPageOf(const std::string& usage, const std::string& version);

}  // namespace manpage
