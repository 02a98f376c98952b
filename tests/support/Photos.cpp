/*
 * Computes a gradient picture with repeatable noise, and packs bitmaps as JPEG in memory.
 */
#include "support/Photos.h"

#include <turbojpeg.h>

namespace pemby {

Bitmap Photo(const PhotoDef& def) {
    Bitmap photo = Bitmap::Transparent(def.width, def.height);
    std::uint32_t noise = 1;
    const auto grain = [&] {
        noise = noise * 1664525 + 1013904223;
        // The seed is fixed, so equal definitions give equal pictures. A grain of 5 takes the
        // remainder by 11, which is 0 to 10, and shifts it to -5 to 5.
        return def.grain > 0 ? int(noise >> 16) % (2 * def.grain + 1) - def.grain : 0;
    };
    const auto colour = [](int value) { return std::uint8_t(std::clamp(value, 0, 255)); };
    for (int y = 0; y < def.height; ++y) {
        std::uint8_t* pixel = photo.At(0, y);
        for (int x = 0; x < def.width; ++x, pixel += 4) {
            // Half the divisor is added to round: at width 3 the middle column gets (255 + 1) / 2
            // = 128. The max keeps a width of 1 from dividing by zero.
            pixel[0] = colour((x * 255 + (def.width - 1) / 2) / std::max(def.width - 1, 1) + grain());
            pixel[1] = colour((y * 255 + (def.height - 1) / 2) / std::max(def.height - 1, 1) + grain());
            pixel[2] = colour(128 + grain());
            pixel[3] = 255;
        }
    }
    return photo;
}

std::string JpegOf(const Bitmap& bitmap) {
    constexpr int kQuality = 92;
    const std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
    unsigned char* data = nullptr;
    unsigned long size = 0;  // NOLINT(google-runtime-int): the library's own type.
    // As data is null, the library allocates the buffer, which tjFree releases once the bytes are
    // copied. The 0 after the width stands for rows without padding.
    if (tjCompress2(encoder.get(), bitmap.pixels.data(), bitmap.width, 0, bitmap.height, TJPF_RGBA, &data, &size,
                    TJSAMP_420, kQuality, 0) != 0) {
        throw std::runtime_error(tjGetErrorStr2(encoder.get()));
    }
    std::string bytes(reinterpret_cast<const char*>(data), size);
    tjFree(data);
    return bytes;
}

}  // namespace pemby
