#pragma once

#include <cstddef>
#include <functional>

namespace Tessel {

/// A colour with straight alpha, each channel 0..1.
struct TsColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
    friend bool operator==(const TsColor&, const TsColor&) = default;
};

inline constexpr TsColor k_ColorBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr TsColor k_ColorWhite{1.0f, 1.0f, 1.0f, 1.0f};

/// Combines the hashes of the four channels.
inline std::size_t HashOf(const TsColor& c) {
    const std::hash<float> h;
    std::size_t seed = h(c.r);
    for (float channel : {c.g, c.b, c.a})
        seed ^= h(channel) + 0x9e3779b9u + (seed << 6) + (seed >> 2);
    return seed;
}

}  // namespace Tessel
