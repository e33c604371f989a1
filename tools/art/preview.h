#pragma once

#include <filesystem>
#include <string>

namespace art {

/// Review screens put together from the catalogue pictures the way the game places them:
/// "play", "play-en", "pause", "gameover", "title", "title-en", "stages", "lessons", "missions", "records".
void writePreview(const std::string& screen, const std::filesystem::path& file);

}  // namespace art
