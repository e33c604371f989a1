/*
 * Hands out the one named atlas, opened on request or ahead of time, and remembers a failed
 * opening so that it is not repeated.
 */
#include "platform/pictures/file_assets.h"

#include "platform/files/asset_directory.h"
#include "platform/pictures/file_atlas.h"

namespace platform {

FileAssets::FileAssets(Log& log, std::filesystem::path directory)
    : m_Log(log),
      m_Directory(directory.empty() ? findAssetDirectory(atlasFileName()) : std::move(directory)) {}

std::shared_ptr<Atlas> FileAssets::openAtlas(std::string_view name) {
    if (name != "TsAtlas") {
        m_Log.warning("no atlas is named " + std::string(name));
        return nullptr;
    }
    // The move empties `m_Early`, so the early atlas is handed out once; a later call reads the
    // manifest afresh and returns a separate atlas.
    if (m_Early) return std::move(m_Early);
    if (m_AtlasFailed) return nullptr;
    auto atlas = FileAtlas::open(m_Directory / atlasFileName(), m_Log);
    if (!atlas) m_AtlasFailed = true;
    return atlas;
}

void FileAssets::openAtlasEarly(bool halfResolution) {
    if (m_Early || m_AtlasFailed) return;
    auto atlas = FileAtlas::open(m_Directory / atlasFileName(), m_Log);
    if (!atlas) {
        m_AtlasFailed = true;
        return;
    }
    // The resolution is set before the prefetch, because each decode takes the resolution in force
    // when it starts.
    atlas->useHalfResolution(halfResolution);
    atlas->prefetchStartPages();
    m_Early = std::move(atlas);
}

}  // namespace platform
