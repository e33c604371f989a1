#pragma once

#include <string>
#include <string_view>

namespace Tessel {

/// The key of one picture of the game: its sprite name in the atlas and its size in canvas units.
/// Only the catalogue makes valid images; the default value is the invalid image.
class TsImage {
  public:
    /// The number of catalogue entries.
    static constexpr int Length = 294;

    struct Size {
        int x = 0;
        int y = 0;
        friend bool operator==(Size, Size) = default;
    };

    constexpr TsImage() = default;

    constexpr std::string_view Path() const { return m_Path; }
    constexpr Size GetSize() const { return m_Size; }
    constexpr bool Invalid() const { return m_Path.empty(); }
    std::string ToString() const;

    friend constexpr bool operator==(const TsImage& a, const TsImage& b) {
        const bool aMissing = a.m_Path.data() == nullptr;
        const bool bMissing = b.m_Path.data() == nullptr;
        if (aMissing || bMissing) return aMissing == bMissing && a.m_Size == b.m_Size;
        return a.m_Path == b.m_Path && a.m_Size == b.m_Size;
    }

  private:
    friend class TsImageCatalogue;
    constexpr TsImage(std::string_view path, int width, int height) : m_Path(path), m_Size{width, height} {}

    std::string_view m_Path;
    Size m_Size;
};

}  // namespace Tessel
