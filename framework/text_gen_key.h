#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "framework/ts_color.h"

namespace Tessel {

/// A font as the platform holds it; text keys compare fonts by identity.
struct TsFontObject;

/// The key of the text caches: everything that decides how a piece of text looks.
struct TextGenKey {
    TsColor Color;
    const TsFontObject* Font = nullptr;
    int FontSize = 0;
    std::optional<std::string> Str;
    int TextAnchor = 0;

    friend bool operator==(const TextGenKey&, const TextGenKey&) = default;
    std::size_t Hash() const;

    struct Hasher {
        std::size_t operator()(const TextGenKey& key) const { return key.Hash(); }
    };
};

}  // namespace Tessel
