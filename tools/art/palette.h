/*
 * Defines the colour type and the named colours shared by the drawing code. A packed 0xRRGGBB
 * number goes through hex into fractions, and the shading helpers derive new colours from the
 * result without changing the original. Everything is constexpr, so the palette can be built at
 * compile time.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace art {

/// A straight-alpha colour with components in 0 … 1.
struct Colour {
    // The order r, g, b, a matters: the helpers and hex fill the fields by position in braces.
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // t = 0 gives this colour and t = 1 the other. t is not clamped, so values outside that range
    // can leave 0 … 1. Alpha is blended like the rest and does not weight the colours.
    constexpr Colour mix(Colour other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    // Blends towards a very dark warm tone instead of pure black. Passing its own alpha as the
    // target keeps the transparency unchanged.
    constexpr Colour darker(double t) const { return mix({0.12, 0.06, 0.08, a}, t); }
    // For example, a red of 0.2 with t = 0.5 becomes 0.6; alpha stays as it was.
    constexpr Colour lighter(double t) const { return mix({1, 1, 1, a}, t); }
    constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// 0xf6c445 splits into 246, 196 and 69, giving about 0.96, 0.77 and 0.27. Bits above the lowest 24
// are dropped, so alpha must come through the second argument.
constexpr Colour hex(std::uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// One warm palette for the whole game: every picture takes its colours from here so that the
// screens read as one sushi bar.
namespace pal {
inline constexpr Colour k_Outline = hex(0x4a2a1e);
inline constexpr Colour k_White = hex(0xffffff);
inline constexpr Colour k_Cream = hex(0xfff6e4);
inline constexpr Colour k_Paper = hex(0xfdf1d8);
inline constexpr Colour k_Rice = hex(0xfffbf2);
inline constexpr Colour k_RiceShade = hex(0xe9dcc6);
inline constexpr Colour k_Nori = hex(0x26352b);
inline constexpr Colour k_NoriLight = hex(0x3f5646);
inline constexpr Colour k_Tuna = hex(0xd93a4b);
inline constexpr Colour k_TunaLight = hex(0xf27480);
inline constexpr Colour k_Toro = hex(0xf5a3a8);
inline constexpr Colour k_ToroFat = hex(0xfff0ef);
inline constexpr Colour k_Egg = hex(0xf8c93e);
inline constexpr Colour k_EggShade = hex(0xe3a526);
inline constexpr Colour k_Shrimp = hex(0xf58a5a);
inline constexpr Colour k_ShrimpPale = hex(0xfff0e4);
inline constexpr Colour k_Flounder = hex(0xf6f1ea);
inline constexpr Colour k_FlounderStripe = hex(0xe8d6d0);
inline constexpr Colour k_Leaf = hex(0x5fae4b);
inline constexpr Colour k_LeafDark = hex(0x3c7f36);
inline constexpr Colour k_Ikura = hex(0xff7a1f);
inline constexpr Colour k_IkuraDeep = hex(0xd9480f);
inline constexpr Colour k_Uni = hex(0xffb43b);
inline constexpr Colour k_UniDeep = hex(0xe88a1a);
inline constexpr Colour k_Gold = hex(0xf6c445);
inline constexpr Colour k_GoldDeep = hex(0xc98e1b);
inline constexpr Colour k_Lacquer = hex(0xb8262e);
inline constexpr Colour k_LacquerDeep = hex(0x7e1620);
inline constexpr Colour k_Indigo = hex(0x2f4a84);
inline constexpr Colour k_IndigoDeep = hex(0x1e3160);
inline constexpr Colour k_Wood = hex(0xd9a066);
inline constexpr Colour k_WoodLight = hex(0xf0c48e);
inline constexpr Colour k_WoodDeep = hex(0x9c6235);
inline constexpr Colour k_Skin = hex(0xffe0c4);
inline constexpr Colour k_Cheek = hex(0xff9d9d);
inline constexpr Colour k_Hair = hex(0x3b2a24);
inline constexpr Colour k_Tear = hex(0x7cc8ff);
inline constexpr Colour k_Ink = hex(0x2a1a14);
// The confetti of the mascot frames cycles through these four and k_Gold, so a change here shows
// there too.
inline constexpr Colour k_PlateYellow = hex(0xf7cf3b);
inline constexpr Colour k_PlateGreen = hex(0x4fb35a);
inline constexpr Colour k_PlateRed = hex(0xe64b45);
inline constexpr Colour k_PlateBlue = hex(0x3d83d6);
inline constexpr Colour k_Sky = hex(0x8fd0f5);
}  // namespace pal

}  // namespace art
