#pragma once

#include <cairo.h>

#include <filesystem>

namespace art {

/// Writes a cairo ARGB32 surface as an 8-bit RGBA PNG with straight (not premultiplied) alpha.
/// Uses fast compression: the pages are rebuilt on every build and read once at start.
void writePng(cairo_surface_t* surface, const std::filesystem::path& file);

}  // namespace art
