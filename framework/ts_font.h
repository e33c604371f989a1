#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Tessel {

/// The key of one font of the game: the name of its asset.
class TsFont {
  public:
    /// The number of catalogue entries.
    static constexpr int Length = 3;

    static const TsFont DefaultFont, Fnt0, Fnt1;

    constexpr TsFont() = default;

    constexpr std::string_view Path() const { return m_Path; }
    std::string ToString() const { return "TsFont [" + std::string(m_Path) + "]"; }

    friend constexpr bool operator==(const TsFont& a, const TsFont& b) {
        const bool aMissing = a.m_Path.data() == nullptr;
        const bool bMissing = b.m_Path.data() == nullptr;
        if (aMissing || bMissing) return aMissing == bMissing;
        return a.m_Path == b.m_Path;
    }

  private:
    explicit constexpr TsFont(std::string_view path) : m_Path(path) {}

    std::string_view m_Path;
};

inline constexpr TsFont TsFont::DefaultFont{"TsFontDefaultFont"};
inline constexpr TsFont TsFont::Fnt0{"TsFontFnt0"};
inline constexpr TsFont TsFont::Fnt1{"TsFontFnt1"};

}  // namespace Tessel

/// Fonts hash by name alone (0 for a font with no name).
template <>
struct std::hash<Tessel::TsFont> {
    std::size_t operator()(const Tessel::TsFont& font) const noexcept {
        if (font.Path().data() == nullptr) return 0;
        return std::hash<std::string_view>{}(font.Path());
    }
};
