#pragma once

#include <filesystem>
#include <string>

#include "platform/pictures/assets.h"
#include "platform/log/log.h"

namespace platform {

/// The built-in assets as files of one directory. The atlas "TsAtlas" is `atlas.txt` with its
/// pages beside it.
class FileAssets final : public Assets {
  public:
    /// Uses `directory`, or finds the asset directory when it is empty.
    FileAssets(Log& log, std::filesystem::path directory = {});

    /// Opens the atlas now and starts decoding the pages of the first screen in the background, so
    /// that they are ready, or nearly, when the first frame needs them; the next `openAtlas`
    /// answers with this atlas. `halfResolution`: the pages at half resolution, for a window
    /// expected to draw the canvas below half size.
    void openAtlasEarly(bool halfResolution = false);

    std::shared_ptr<Atlas> openAtlas(std::string_view name) override;

    const std::filesystem::path& directory() const { return m_Directory; }
    static std::filesystem::path atlasFileName() { return "atlas.txt"; }

  private:
    Log& m_Log;
    std::filesystem::path m_Directory;
    // A missing or damaged atlas is reported once; asking again answers nothing at once.
    bool m_AtlasFailed = false;
    std::shared_ptr<Atlas> m_Early;
};

}  // namespace platform
