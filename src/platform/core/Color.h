// Colours, and the app's palette.
#pragma once

#include <cstdint>

namespace pemby {

/// Red, green, blue and alpha from 0 to 1, not premultiplied. The default is opaque white: no tint.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
    }
    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb) { return Bytes(int(rgb >> 16), int(rgb >> 8) & 255, int(rgb) & 255); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace Palette {
constexpr Color kInk = Color::Hex(0x3b2f5c);
constexpr Color kCard = Color::Hex(0xfffdf6);
constexpr Color kCoral = Color::Hex(0xff7a59);
constexpr Color kSun = Color::Hex(0xffc53d);
constexpr Color kLeaf = Color::Hex(0x3fc46a);
constexpr Color kSky = Color::Hex(0x4fb3f6);
constexpr Color kViolet = Color::Hex(0x9b8cf0);
constexpr Color kPink = Color::Hex(0xff8fc0);
constexpr Color kWhite{};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{1, 1, 1, 0};
}  // namespace Palette

}  // namespace pemby
