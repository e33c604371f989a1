#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/pictures/atlas.h"
#include "platform/pictures/atlas_manifest.h"
#include "platform/log/log.h"

namespace platform {

/// An atlas on disk: the manifest `atlas.txt` and the pages `atlas_0.png`, `atlas_1.png`, ...
/// beside it. Only the manifest is read when the atlas opens.
class FileAtlas final : public Atlas {
  public:
    /// Reads the manifest; nothing (with the reason logged) when it is missing or damaged.
    static std::shared_ptr<FileAtlas> open(const std::filesystem::path& manifestPath, Log& log);

    FileAtlas(std::filesystem::path directory, AtlasManifest manifest, Log& log);

    int spriteCount() const override { return static_cast<int>(m_Manifest.sprites.size()); }
    std::optional<AtlasSprite> findSprite(std::string_view name) const override;
    int pageCount() const override { return m_Manifest.pages; }
    std::shared_ptr<const AtlasPage> page(int index) override;
    /// Decodes the page on a thread of its own.
    void prefetch(int index) override;
    /// Half-resolution pages are `half_N.png` beside the full ones.
    bool useHalfResolution(bool half) override;

    std::filesystem::path pagePath(int index) const;
    /// The page at half resolution.
    std::filesystem::path halfPagePath(int index) const;
    /// Starts decoding the pages `atlas_start.txt` names, those of the first screen; none when the
    /// file is missing or damaged.
    void prefetchStartPages();

  private:
    struct Decoded {
        std::shared_ptr<AtlasPage> page;
        std::string error;
    };
    struct PageSlot {
        std::weak_ptr<const AtlasPage> loaded;
        bool failed = false;
        // A decode started by `prefetch`, not yet taken by `page`, and its resolution.
        std::future<Decoded> pending;
        int pendingDivisor = 1;
    };

    static Decoded decode(const std::filesystem::path& path, int divisor);
    std::filesystem::path currentPath(int index) const { return m_Half ? halfPagePath(index) : pagePath(index); }
    int divisor() const { return m_Half ? 2 : 1; }

    std::filesystem::path m_Directory;
    AtlasManifest m_Manifest;
    Log& m_Log;
    std::vector<PageSlot> m_Pages;
    bool m_Half = false;
};

}  // namespace platform
