// Pixels in memory: decoding, shrinking and saving them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/storage/Files.h"

namespace pemby {

/// Decoded pixels: rows from the top, four bytes each (red, green, blue, alpha), alpha premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap Transparent(int width, int height);
    /// From a PNG or JPEG of at most `kMaxSide` pixels each way. Throws an error that names it by `name`.
    static Bitmap Decode(std::string_view bytes, std::string_view name);
    static constexpr int kMaxSide = 4096;

    std::uint8_t* At(int x, int y) { return pixels.data() + (std::ptrdiff_t(y) * width + x) * 4; }
    const std::uint8_t* At(int x, int y) const { return pixels.data() + (std::ptrdiff_t(y) * width + x) * 4; }

    bool Opaque() const;
    /// At half the size, rounded up, each pixel the mean of four.
    Bitmap Halved() const;
    /// Meant for opaque ones, as the alpha stays premultiplied. Makes missing folders. Throws.
    void SavePng(const Path& file) const;
};

}  // namespace pemby
