#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/art/packing.h"

namespace art {

/// Draws sprite `index` into a context whose origin is the sprite's top-left corner and whose clip is
/// the sprite's own rectangle.
using SpritePainter = std::function<void(std::size_t index, cairo_t* cr)>;
/// Sees each finished sprite (a surface of exactly its size) right after it was drawn.
using SpriteObserver = std::function<void(std::size_t index, cairo_surface_t* sprite)>;

/// Draws every sprite onto its page, repeats its edge pixels one ring outwards, and writes the pages as
/// "atlas_N.png" (straight alpha) into `directory`, each with its "half_N.png" at half resolution.
/// Returns the names of the full pages written.
std::vector<std::string> writeAtlasPages(const PackResult& packing, const PackSettings& settings,
                                         const SpritePainter& paint, const SpriteObserver& observe,
                                         const std::filesystem::path& directory);

}  // namespace art
