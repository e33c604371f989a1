/*
 * Answers sprite lookups from a parsed manifest and builds the single atlas on first request, then
 * hands out that same object, or the remembered failure, on later calls.
 */
#include "platform/web/web_assets.h"

namespace platform {

std::optional<AtlasSprite> WebAtlas::findSprite(std::string_view name) const {
    const auto it = m_Manifest.sprites.find(std::string(name));
    if (it == m_Manifest.sprites.end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<Atlas> WebAssets::openAtlas(std::string_view name) {
    if (name != "TsAtlas") {
        m_Log.warning("no atlas is named " + std::string(name));
        return nullptr;
    }
    if (m_Atlas || m_AtlasFailed) return m_Atlas;
    // Set before the attempt, so both early returns below leave it true and a later call gets null
    // without parsing or logging again.
    m_AtlasFailed = true;
    if (m_ManifestText.empty()) {
        m_Log.error("no picture atlas came with the page: the game draws no pictures");
        return nullptr;
    }
    AtlasManifestResult parsed = parseAtlasManifest(m_ManifestText);
    if (!parsed.ok()) {
        m_Log.error("the picture atlas is damaged (" + parsed.error + "): the game draws no pictures");
        return nullptr;
    }
    m_AtlasFailed = false;
    m_Atlas = std::make_shared<WebAtlas>(std::move(parsed.manifest));
    return m_Atlas;
}

}  // namespace platform
