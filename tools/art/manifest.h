#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/art/packing.h"

namespace art {

/// Writes the atlas manifest: "platewise-atlas 1", "pages N", then "sprite NAME PAGE X Y W H" per
/// sprite in the order given. Written to a temporary file and renamed, so a reader never sees half a file.
void writeManifest(const std::filesystem::path& file, int pages, const std::vector<std::string>& names,
                   const std::vector<Placement>& placements);

/// Writes the pages the first screen draws from, which the game decodes while its window opens:
/// "platewise-atlas-start 1", then "pages P…". A separate file, so that a reader of the manifest
/// alone never meets it.
void writeStartPages(const std::filesystem::path& file, const std::vector<int>& pages);

}  // namespace art
