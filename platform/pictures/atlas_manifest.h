#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/pictures/atlas.h"

namespace platform {

/// The atlas's manifest `atlas.txt`:
///     platewise-atlas 1
///     pages N
///     sprite NAME PAGE X Y W H      (one line per picture)
struct AtlasManifest {
    int pages = 0;
    std::unordered_map<std::string, AtlasSprite> sprites;
};

/// The outcome of reading a manifest: the manifest, or what is wrong and on which line.
struct AtlasManifestResult {
    AtlasManifest manifest;
    std::string error;
    bool ok() const { return error.empty(); }
};

AtlasManifestResult parseAtlasManifest(const std::string& text);

/// The pages of `atlas_start.txt`, which the first screen draws from:
///     platewise-atlas-start 1
///     pages P…
/// Only a hint for decoding early: anything else, or a page not below `pageCount`, gives nothing.
std::vector<int> parseStartPages(const std::string& text, int pageCount);

}  // namespace platform
