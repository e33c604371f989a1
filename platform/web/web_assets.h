#pragma once

#include <memory>
#include <string>

#include "platform/pictures/assets.h"
#include "platform/pictures/atlas_manifest.h"
#include "platform/log/log.h"

namespace platform {

/// The atlas in the browser: the manifest is read here, the pages are decoded by the browser
/// straight into textures (see WebFrameRenderer), so `page` has no pixels to give.
class WebAtlas final : public Atlas {
  public:
    explicit WebAtlas(AtlasManifest manifest) : m_Manifest(std::move(manifest)) {}

    int spriteCount() const override { return static_cast<int>(m_Manifest.sprites.size()); }
    std::optional<AtlasSprite> findSprite(std::string_view name) const override;
    int pageCount() const override { return m_Manifest.pages; }
    std::shared_ptr<const AtlasPage> page(int) override { return nullptr; }

  private:
    AtlasManifest m_Manifest;
};

/// The built-in assets of the page: the atlas "TsAtlas" from the text of `atlas.txt`, which the
/// page fetched before the game started.
class WebAssets final : public Assets {
  public:
    /// `manifestText` empty when the page could not fetch it.
    WebAssets(std::string manifestText, Log& log) : m_ManifestText(std::move(manifestText)), m_Log(log) {}

    std::shared_ptr<Atlas> openAtlas(std::string_view name) override;

  private:
    std::string m_ManifestText;
    Log& m_Log;
    std::shared_ptr<WebAtlas> m_Atlas;
    bool m_AtlasFailed = false;
};

}  // namespace platform
