#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/pictures/assets.h"

namespace testing_support {

/// A small atlas in memory whose sprites are plain colours, counting what it is asked. The names
/// are the catalogue's; only "img67" has its catalogue size, the others are kept small so that
/// pictures of a few pixels show them whole.
///   page 0 (128 × 128): "BallRed" red 16 × 16 at (0, 0), "img67_0" green 16 × 16 at (16, 0),
///                       "img67" yellow 100 × 50 at (0, 32)
///   page 1 (32 × 32):   "BallYellow" blue 16 × 16 at (0, 0)
class FixtureAtlas final : public platform::Atlas {
  public:
    using Rgba = std::array<std::uint8_t, 4>;
    struct Entry {
        platform::AtlasSprite sprite;
        Rgba colour;
    };

    FixtureAtlas();

    int spriteCount() const override { return static_cast<int>(m_Entries.size()); }
    std::optional<platform::AtlasSprite> findSprite(std::string_view name) const override;
    int pageCount() const override { return 2; }
    std::shared_ptr<const platform::AtlasPage> page(int index) override;

    const std::map<std::string, Entry, std::less<>>& entries() const { return m_Entries; }
    mutable std::map<std::string, int, std::less<>> lookups;
    int pageLoads = 0;

    /// Adds a sprite without pixels of its own, for tests of where pictures land.
    void add(const std::string& name, const platform::AtlasSprite& sprite) { m_Entries[name] = {sprite, {}}; }

    /// Writes the atlas as files (manifest and pages) into `directory`.
    void writeFiles(const std::filesystem::path& directory);

  private:
    std::map<std::string, Entry, std::less<>> m_Entries;
    std::array<std::shared_ptr<platform::AtlasPage>, 2> m_Pages;
};

/// Assets holding one fixture atlas, counting how often it is opened.
struct FixtureAssets final : platform::Assets {
    std::shared_ptr<FixtureAtlas> atlas = std::make_shared<FixtureAtlas>();
    int opens = 0;
    std::shared_ptr<platform::Atlas> openAtlas(std::string_view name) override {
        ++opens;
        return name == "TsAtlas" ? atlas : nullptr;
    }
};

}  // namespace testing_support
