#pragma once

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

}  // namespace Tessel
