#pragma once

#include <filesystem>
#include <string>

#include "platform/assets.h"
#include "platform/log.h"

namespace platform {

/// The built-in assets as files of one directory. The atlas "TsAtlas" is `atlas.txt` with its
/// pages beside it.
class FileAssets final : public Assets {
  public:
    /// Uses `directory`, or finds the asset directory when it is empty.
    FileAssets(Log& log, std::filesystem::path directory = {});

    std::shared_ptr<Atlas> openAtlas(std::string_view name) override;

    const std::filesystem::path& directory() const { return m_Directory; }
    static std::filesystem::path atlasFileName() { return "atlas.txt"; }

  private:
    Log& m_Log;
    std::filesystem::path m_Directory;
    // A missing or damaged atlas is reported once; asking again answers nothing at once.
    bool m_AtlasFailed = false;
};

}  // namespace platform
