#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/ts_image.h"
#include "platform/pictures/atlas.h"

namespace app {

/// Every picture of the game's catalogue.
std::span<const Tessel::TsImage> catalogueImages();

/// What is wrong with the atlas for the given pictures: each picture missing, of a size other
/// than its catalogue size, outside its page, or on a page that cannot be read. Empty when all is
/// well. Every page is loaded once.
std::vector<std::string> findAtlasProblems(platform::Atlas& atlas, std::span<const Tessel::TsImage> images);

/// `--check-assets`: the pictures of the atlas and the sound catalogue's clips; reports on standard
/// output and returns the exit code (0 all well, 1 not).
int checkAssets(std::span<const Tessel::TsImage> images);

/// `--contact-sheet FILE`: returns the exit code.
int writeContactSheet(std::span<const Tessel::TsImage> images, const std::string& path);

}  // namespace app
