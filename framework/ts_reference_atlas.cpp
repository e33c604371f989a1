/*
 * Answers sprite lookups from a cache by name and turns to the atlas, loading it if need be, only
 * for a name not yet asked for.
 */
#include "framework/ts_reference_atlas.h"

namespace Tessel {

TsReferenceAtlas TsReferenceAtlas::Load(platform::Assets* assets, std::string path) {
    if (!assets) return {};
    // The closure keeps the raw pointer, so `assets` must outlive every load through this
    // reference.
    return TsReferenceAtlas([assets, path = std::move(path)] { return assets->openAtlas(path); });
}

std::optional<TsReferenceAtlas::Sprite> TsReferenceAtlas::GetSprite(std::string_view name) {
    if (m_SpriteDict) {
        const auto it = m_SpriteDict->find(name);
        if (it != m_SpriteDict->end()) return it->second;
    }
    // TryGet returns true for any set reference, even when loading yields null, so the pointer is
    // tested as well.
    std::shared_ptr<platform::Atlas> atlas;
    // Without an atlas nothing is remembered, so the sprite is found once the atlas can be had.
    if (!TsReference::TryGet(atlas) || !atlas) return std::nullopt;
    std::optional<Sprite> answer = atlas->findSprite(name);
    if (!m_SpriteDict) {
        m_SpriteDict.emplace();
        m_SpriteDict->reserve(static_cast<std::size_t>(atlas->spriteCount()));
    }
    m_SpriteDict->emplace(std::string(name), answer);
    return answer;
}

bool TsReferenceAtlas::TryGet(std::string_view name, Sprite& sprite) {
    const std::optional<Sprite> answer = GetSprite(name);
    sprite = answer.value_or(Sprite{});
    return answer.has_value();
}

void TsReferenceAtlas::Unload() {
    m_SpriteDict.reset();
    TsReference::Unload();
}

}  // namespace Tessel
