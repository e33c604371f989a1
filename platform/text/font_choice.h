#pragma once

#include <memory>
#include <string>

#include "platform/log/log.h"

using FcCharSet = struct _FcCharSet;

namespace platform {

/// The family the scene's text is set in: it covers Japanese and Latin.
inline constexpr const char* k_PreferredTextFamily = "Noto Sans CJK JP";

/// The font family chosen for running text and the characters that family holds.
class FontChoice {
  public:
    FontChoice(std::string family, FcCharSet* charset);
    ~FontChoice();
    FontChoice(FontChoice&&) noexcept;
    FontChoice& operator=(FontChoice&&) noexcept;

    const std::string& family() const { return m_Family; }
    /// Whether the family itself (not a fallback font) has a glyph for `codePoint`.
    bool covers(char32_t codePoint) const;

  private:
    std::string m_Family;
    FcCharSet* m_Charset = nullptr;
};

/// Finds `preferred` through fontconfig; when it is not installed, the first family that covers
/// Japanese, and failing that the default sans-serif family. Each fallback is logged, naming the
/// package that provides the preferred family.
FontChoice chooseTextFont(Log& log, const std::string& preferred = k_PreferredTextFamily);

}  // namespace platform
