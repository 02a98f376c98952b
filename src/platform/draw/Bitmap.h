// Pixels in memory: decoding, shrinking and saving them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/storage/Files.h"

namespace pemby {

/// A picture's width and height as its header gives them.
struct PictureSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

/// Decoded pixels: rows from the top, four bytes each (red, green, blue, alpha), alpha premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap Transparent(int width, int height);
    /// From a PNG or JPEG of at most `kMaxSide` pixels each way. Throws an error that names it by `name`.
    static Bitmap Decode(std::string_view bytes, std::string_view name);
    /// The same, but no larger than `largest` pixels each way, its shape kept. A larger one is shrunk as it is read,
    /// so that no more than a row of it is ever held at full size; one that fits is decoded as above.
    static Bitmap Decode(std::string_view bytes, std::string_view name, int largest);
    /// From the header alone: 0 by 0 when it is neither a PNG nor a JPEG or its header is damaged.
    static PictureSize SizeOf(std::string_view bytes);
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
