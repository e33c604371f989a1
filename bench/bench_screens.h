#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ts_image.h"
#include "platform/pictures/atlas.h"
#include "platform/pictures/file_assets.h"

namespace bench {

/// One picture drawn at one place.
struct Placed {
    Tessel::TsImage image;
    float x = 0.0f;
    float y = 0.0f;
};

/// The pictures of a playing screen in the order the game draws them: board background, the
/// six-by-nine board of tiles, plates and sushi, the frame over it, the score digits, the round
/// buttons and the guide character.
inline std::vector<Placed> playingScreen() {
    using Tessel::TsImage;
    const TsImage plates[] = {TsImage::Img2_0, TsImage::Img2_1, TsImage::Img2_2, TsImage::Img2_3};
    const TsImage sushi[] = {TsImage::Img3_0, TsImage::Img3_1, TsImage::Img3_2,
                             TsImage::Img3_3, TsImage::Img3_4, TsImage::Img3_5};
    std::vector<Placed> draws;
    draws.push_back({TsImage::Img45, 90, 310});
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 9; ++row) {
            const float x = 90.0f + 150.0f * static_cast<float>(column);
            const float y = 160.0f + 150.0f * static_cast<float>(row);
            draws.push_back({TsImage::Img9, x, y});
            draws.push_back({plates[(column + row) % 4], x, y});
            draws.push_back({sushi[(column * 3 + row) % 6], x, y});
        }
    }
    draws.push_back({TsImage::Img37, 0, 0});
    const TsImage digits[] = {TsImage::Img11_50, TsImage::Img11_51, TsImage::Img11_52, TsImage::Img11_53,
                              TsImage::Img11_54, TsImage::Img11_55, TsImage::Img11_56, TsImage::Img11_57};
    for (int i = 0; i < 8; ++i)
        draws.push_back({digits[i], 600.0f + 36.0f * static_cast<float>(i), 60});
    const TsImage buttons[] = {TsImage::Img42_0, TsImage::Img42_1, TsImage::Img42_2};
    for (int i = 0; i < 3; ++i)
        draws.push_back({buttons[i], 90.0f + 140.0f * static_cast<float>(i), 1700});
    draws.push_back({TsImage::Img46, 780, 1360});
    return draws;
}

/// An atlas in memory holding the given pictures, packed in rows onto 2048-pixel pages the way a
/// real atlas is, with blank pixels.
class PackedAtlas final : public platform::Atlas {
  public:
    explicit PackedAtlas(const std::vector<Placed>& pictures) {
        int page = 0, x = 0, y = 0, rowHeight = 0;
        for (const Placed& p : pictures) {
            const std::string name(p.image.Path());
            if (m_Sprites.count(name)) continue;
            const auto size = p.image.GetSize();
            if (x + size.x > k_Side) x = 0, y += rowHeight + 2, rowHeight = 0;
            if (y + size.y > k_Side) ++page, x = 0, y = 0, rowHeight = 0;
            m_Sprites[name] = {page, x, y, size.x, size.y};
            x += size.x + 2;
            rowHeight = std::max(rowHeight, size.y);
        }
        m_Pages = page + 1;
    }
    int spriteCount() const override { return static_cast<int>(m_Sprites.size()); }
    std::optional<platform::AtlasSprite> findSprite(std::string_view name) const override {
        const auto found = m_Sprites.find(std::string(name));
        if (found == m_Sprites.end()) return std::nullopt;
        return found->second;
    }
    int pageCount() const override { return m_Pages; }
    std::shared_ptr<const platform::AtlasPage> page(int index) override {
        if (index < 0 || index >= m_Pages) return nullptr;
        auto page = std::make_shared<platform::AtlasPage>();
        page->width = page->height = k_Side;
        page->rgba.assign(static_cast<std::size_t>(k_Side) * k_Side * 4, 0x80);
        return page;
    }

  private:
    static constexpr int k_Side = 2048;
    std::map<std::string, platform::AtlasSprite> m_Sprites;
    int m_Pages = 1;
};

/// The built atlas when there is one, else a packed stand-in for the given pictures.
struct BenchAssets final : platform::Assets {
    explicit BenchAssets(platform::Log& log, const std::vector<Placed>& pictures)
        : files(log), packed(std::make_shared<PackedAtlas>(pictures)) {}
    std::shared_ptr<platform::Atlas> openAtlas(std::string_view name) override {
        if (auto real = files.openAtlas(name)) {
            usedFiles = true;
            return real;
        }
        return packed;
    }
    platform::FileAssets files;
    std::shared_ptr<PackedAtlas> packed;
    bool usedFiles = false;
};

}  // namespace bench
