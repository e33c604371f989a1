#pragma once

namespace platform {

/// The device's preferred language, as far as the game cares about it.
enum class Language { Japanese, English, Other };

class SystemLanguage {
  public:
    virtual ~SystemLanguage() = default;
    virtual Language language() const = 0;
};

}  // namespace platform
