#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/ts_reference.h"
#include "platform/pictures/assets.h"

namespace Tessel {

/// The sprite atlas, with every sprite name it has been asked for remembered, found or not: a
/// sprite is looked up in the atlas at most once per name.
class TsReferenceAtlas final : public TsReference<platform::Atlas, TsReferenceAtlas> {
  public:
    using Sprite = platform::AtlasSprite;

    TsReferenceAtlas() = default;
    explicit TsReferenceAtlas(Resolver reference) : TsReference(std::move(reference)) {}

    /// The reference to the atlas stored under `path` in `assets`; not set without assets.
    static TsReferenceAtlas Load(platform::Assets* assets, std::string path);

    std::optional<Sprite> GetSprite(std::string_view name);
    bool TryGet(std::string_view name, Sprite& sprite);
    /// Forgets every remembered sprite, then drops the atlas.
    void Unload() override;

    using TsReference::TryGet;

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::optional<std::unordered_map<std::string, std::optional<Sprite>, NameHash, std::equal_to<>>>
        m_SpriteDict;
};

}  // namespace Tessel
