/*
 * Hashes a text cache key from the same five fields that its equality compares, so equal keys hash
 * alike.
 */
#include "framework/text_gen_key.h"

#include <functional>
#include <string_view>

namespace Tessel {

std::size_t TextGenKey::Hash() const {
    const std::size_t strHash = Str ? std::hash<std::string_view>{}(*Str) : 0;
    const std::size_t fontHash = Font ? std::hash<const TsFontObject*>{}(Font) : 0;
    // XOR ignores order: anchor 4 with size 20 hashes like anchor 20 with size 4, and operator==
    // tells such keys apart.
    return strHash ^ static_cast<std::size_t>(TextAnchor) ^ HashOf(Color) ^ fontHash ^
           static_cast<std::size_t>(FontSize);
}

}  // namespace Tessel
