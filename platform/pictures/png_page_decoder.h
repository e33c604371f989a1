#pragma once

#include <filesystem>
#include <string>

#include "platform/pictures/atlas.h"

namespace platform {

/// Decodes an atlas page's PNG file into `page` (RGBA, straight alpha), one row at a time
/// straight into the page's pixels as the file is read: besides the pixels, only a row and the
/// inflater's window are held, never the whole inflated image. False with the reason in `error`
/// when the file cannot be read or is not a PNG picture of a sensible size.
bool decodePngPage(const std::filesystem::path& path, AtlasPage& page, std::string& error);

}  // namespace platform
