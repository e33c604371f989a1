/*
 * Probes the candidates on disk at each call; the fallback path is returned unchecked and may not
 * exist.
 */
#include "app/sound_directory.h"

#include <system_error>

#include "platform/files/asset_directory.h"

namespace app {

std::filesystem::path soundDirectory() {
    const auto candidates = platform::assetDirectoryCandidates();
    for (const auto& directory : candidates) {
        std::error_code ec;
        // With an error code, a candidate that cannot be examined counts as absent instead of
        // throwing.
        if (std::filesystem::is_directory(directory / "sounds", ec)) return directory / "sounds";
    }
    return platform::expectedAssetDirectory() / "sounds";
}

}  // namespace app
