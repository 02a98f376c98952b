#include "platform/draw/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include "platform/draw/Jpeg.h"

namespace pemby {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Dimensions {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

/// Bytes past the end count as 0.
std::int64_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    std::int64_t number = 0;
    for (size_t i = at; i < at + count; ++i) number = number << 8 | (i < bytes.size() ? std::uint8_t(bytes[i]) : 0);
    return number;
}

Dimensions PngDimensions(std::string_view bytes) {
    constexpr std::int64_t kHeaderChunk = 0x49484452;
    if (BigEndian(bytes, 12, 4) != kHeaderChunk) return {};
    return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

Dimensions JpegDimensions(std::string_view bytes) {
    for (size_t at = 2; BigEndian(bytes, at, 1) == 0xff;) {
        const std::int64_t marker = BigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        // The decoder reads no length after these, so skipping one would let a second frame header hide in the gap.
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) break;
        at += marker == 0xff ? 1 : 2 + size_t(BigEndian(bytes, at + 2, 2));
    }
    return {};
}

void Premultiply(Bitmap& bitmap) {
    for (std::uint8_t *pixel = bitmap.At(0, 0), *end = bitmap.At(0, bitmap.height); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = std::uint8_t((pixel[channel] * alpha + 127) / 255);
    }
}

/// Straight into the bitmap: going through a surface would take twice the time and three times the memory.
Bitmap DecodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) throw std::runtime_error(image.message);
    const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap = Bitmap::Transparent(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.At(0, 0), 0, nullptr)) throw std::runtime_error(image.message);
    if (hasAlpha) Premultiply(bitmap);
    return bitmap;
}

struct Format {
    std::string_view signature;
    Dimensions (*measure)(std::string_view);
    Bitmap (*decode)(std::string_view);
};

constexpr Format kFormats[] = {
    {"\x89PNG\r\n\x1a\n", PngDimensions, DecodePng},
    {"\xff\xd8", JpegDimensions, [](std::string_view bytes) { return DecodeJpeg(bytes, JpegSize::Full); }},
};

}  // namespace

Bitmap Bitmap::Transparent(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(size_t(width) * size_t(height) * 4)};
}

Bitmap Bitmap::Decode(std::string_view bytes, std::string_view name) {
    const auto failure = [&](std::string_view why) {
        return std::runtime_error(fmt::format("cannot read the picture {}: {}", name, why));
    };
    const auto* format =
        std::ranges::find_if(kFormats, [&](const Format& f) { return bytes.starts_with(f.signature); });
    if (format == std::end(kFormats)) throw failure("it is neither a PNG nor a JPEG");
    const auto [width, height] = format->measure(bytes);
    if (width == 0 || height == 0) throw failure("its header is damaged");
    if (width > kMaxSide || height > kMaxSide) throw failure(fmt::format("{}x{} is too large", width, height));
    try {
        return format->decode(bytes);
    } catch (const std::runtime_error& error) {
        throw failure(error.what());
    }
}

bool Bitmap::Opaque() const {
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
        if (pixels[alpha] != 255) return false;
    }
    return true;
}

Bitmap Bitmap::Halved() const {
    Bitmap half = Transparent((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = At(0, 2 * y);
        const std::uint8_t* lower = At(0, std::min(2 * y + 1, height - 1));
        std::uint8_t* out = half.At(0, y);
        for (int x = 0; x < half.width; ++x) {
            const int left = 8 * x;
            const int right = 4 * std::min(2 * x + 1, width - 1);
            for (int c = 0; c < 4; ++c) {
                *out++ =
                    std::uint8_t((upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4);
            }
        }
    }
    return half;
}

void Bitmap::SavePng(const Path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace pemby
