/*
 * Builds a list of directories and picks the first that holds the wanted file. The environment
 * variable comes first, and the build tree counts only for a program run from it or one whose own
 * location is unknown. `expectedAssetDirectory` repeats these tests in the same order, so a change
 * to one belongs in the other.
 */
#include "platform/files/asset_directory.h"

#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

// The link names the running program whatever the working directory is. An empty result means the
// location is unknown.
std::filesystem::path executableDirectory() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

#ifdef PLATEWISE_BUILD_TREE_DIR
// An installed copy must never fall back on the tree it was built in: a picture missing from the
// installation would then go unnoticed until that tree is gone.
bool runsFromBuildTree(const std::filesystem::path& programDirectory) {
    const std::filesystem::path tree = PLATEWISE_BUILD_TREE_DIR;
    auto inside = programDirectory.begin();
    // Compared part by part, as a plain text prefix would take /work/build2 to be inside
    // /work/build. A trailing slash yields an empty last part, which is skipped.
    for (const auto& part : tree) {
        if (part.empty()) continue;
        if (inside == programDirectory.end() || *inside != part) return false;
        ++inside;
    }
    return true;
}
#endif

}  // namespace

std::vector<std::filesystem::path> assetDirectoryCandidates() {
    std::vector<std::filesystem::path> candidates;
    if (const char* given = std::getenv("PLATEWISE_ASSETS"); given && *given) candidates.emplace_back(given);
    const auto here = executableDirectory();
#if defined(PLATEWISE_BUILD_ASSETS_DIR) && defined(PLATEWISE_BUILD_TREE_DIR)
    if (here.empty() || runsFromBuildTree(here)) candidates.emplace_back(PLATEWISE_BUILD_ASSETS_DIR);
#endif
    if (!here.empty()) {
        candidates.push_back(here / "assets");
        // For a program in /opt/game/bin this is /opt/game/share/platewise.
        candidates.push_back(here.parent_path() / "share" / "platewise");
    }
#ifdef PLATEWISE_INSTALL_DATA_DIR
    candidates.emplace_back(PLATEWISE_INSTALL_DATA_DIR);
#endif
    return candidates;
}

std::filesystem::path expectedAssetDirectory() {
    if (const char* given = std::getenv("PLATEWISE_ASSETS"); given && *given) return given;
    const auto here = executableDirectory();
#if defined(PLATEWISE_BUILD_ASSETS_DIR) && defined(PLATEWISE_BUILD_TREE_DIR)
    if (here.empty() || runsFromBuildTree(here)) return PLATEWISE_BUILD_ASSETS_DIR;
#endif
    if (!here.empty()) return here.parent_path() / "share" / "platewise";
#ifdef PLATEWISE_INSTALL_DATA_DIR
    return PLATEWISE_INSTALL_DATA_DIR;
#else
    return ".";
#endif
}

std::filesystem::path findAssetDirectory(const std::filesystem::path& file) {
    for (const auto& directory : assetDirectoryCandidates()) {
        std::error_code ec;
        // With an error code, a candidate that cannot be examined is passed over instead of
        // throwing.
        if (std::filesystem::is_regular_file(directory / file, ec)) return directory;
    }
    return expectedAssetDirectory();
}

}  // namespace platform
