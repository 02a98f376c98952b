#include "platform/draw/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <csetjmp>

#include "platform/draw/Jpeg.h"

namespace pemby {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Bytes past the end count as 0.
std::int64_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    std::int64_t number = 0;
    for (size_t i = at; i < at + count; ++i) number = number << 8 | (i < bytes.size() ? std::uint8_t(bytes[i]) : 0);
    return number;
}

PictureSize PngSizeOf(std::string_view bytes) {
    constexpr std::int64_t kHeaderChunk = 0x49484452;
    if (BigEndian(bytes, 12, 4) != kHeaderChunk) return {};
    return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

PictureSize JpegSizeOf(std::string_view bytes) {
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

void Premultiply(std::uint8_t* pixel, const std::uint8_t* end) {
    for (; pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = std::uint8_t((pixel[channel] * alpha + 127) / 255);
    }
}

void Premultiply(Bitmap& bitmap) {
    Premultiply(bitmap.At(0, 0), bitmap.At(0, bitmap.height));
}

/// Makes a smaller picture of a larger one as its rows come, top first. Each pixel is the mean of the part of the
/// larger picture that it covers, so that no detail is skipped and nothing shimmers. Positions are counted in parts of
/// a pixel small enough to be whole numbers on both pictures.
class Shrinker {
public:
    /// It never makes a side longer: a damaged file may decode to less than its header promised.
    Shrinker(int fromWidth, int fromHeight, int width, int height)
        : fromHeight_(fromHeight),
          into_(Bitmap::Transparent(std::min(width, fromWidth), std::min(height, fromHeight))),
          narrowed_(size_t(into_.width) * 4),
          sums_(size_t(into_.width) * 4),
          scale_(1.0f / (float(fromWidth) * float(fromHeight))) {
        columns_.reserve(size_t(fromWidth));
        // The larger picture's column x spans [x * width, (x + 1) * width), the smaller one's column c
        // [c * fromWidth, (c + 1) * fromWidth); as it is no wider, x lies in one or two of them.
        for (int x = 0; x < fromWidth; ++x) columns_.push_back(SpanOf(x, into_.width, fromWidth));
    }

    /// A row of the larger picture: four bytes a pixel, alpha premultiplied.
    void Add(const std::uint8_t* row) {
        std::ranges::fill(narrowed_, 0.0f);
        for (const Span& column : columns_) {
            float* first = &narrowed_[size_t(column.first) * 4];
            for (int c = 0; c < 4; ++c) first[c] += float(row[c]) * float(column.share);
            if (column.rest > 0) {
                for (int c = 0; c < 4; ++c) first[4 + c] += float(row[c]) * float(column.rest);
            }
            row += 4;
        }
        const Span span = SpanOf(added_++, into_.height, fromHeight_);
        Accumulate(span.share);
        if (span.completes) Emit(span.first);
        if (span.rest > 0) Accumulate(span.rest);
    }

    /// Once every row has been added.
    Bitmap Take() { return std::move(into_); }

private:
    /// Of a pixel `at` of a line of `from` pixels, that becomes one of `to`: its first pixel there, how much of it
    /// falls in that one and in the next, and whether it reaches the end of the first.
    struct Span {
        int first;
        std::int64_t share;
        std::int64_t rest;
        bool completes;
    };

    static Span SpanOf(int at, int to, int from) {
        const std::int64_t start = std::int64_t(at) * to;
        const std::int64_t end = start + to;
        const std::int64_t first = start / from;
        const std::int64_t boundary = (first + 1) * from;
        return {int(first), std::min(end, boundary) - start, std::max<std::int64_t>(end - boundary, 0),
                end >= boundary};
    }

    void Accumulate(std::int64_t weight) {
        for (size_t i = 0; i < sums_.size(); ++i) sums_[i] += narrowed_[i] * float(weight);
    }

    void Emit(int y) {
        std::uint8_t* out = into_.At(0, y);
        for (float& sum : sums_) {
            *out++ = std::uint8_t(std::clamp(sum * scale_ + 0.5f, 0.0f, 255.0f));
            sum = 0;
        }
    }

    int fromHeight_;
    int added_ = 0;
    Bitmap into_;
    std::vector<Span> columns_;
    std::vector<float> narrowed_;  ///< The row being added, at the smaller width.
    std::vector<float> sums_;      ///< Of the smaller picture's row that is being made.
    float scale_;
};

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

/// The part of libpng's reader that is ours: where it is in the bytes, and the message of an error.
struct PngSource {
    std::string_view bytes;
    size_t at = 0;
    std::array<char, 160> error{};
};

void ReadPngBytes(png_structp png, png_bytep into, size_t count) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source.bytes.size() - source.at) png_error(png, "it is cut short");
    std::memcpy(into, source.bytes.data() + source.at, count);
    source.at += count;
}

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    auto& source = *static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source.error.data(), source.error.size(), "%s", message);
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// libpng leaves these two by a long jump after an error, so they hold nothing that would have to be destroyed.

/// False after an error. Asks for rows as the whole reader gives them: four bytes a pixel, sRGB, alpha straight.
bool BeginPngRows(png_structp png, png_infop info, int& passes) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const png_byte type = png_get_color_type(png, info);
    const bool clear = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    if ((type & PNG_COLOR_MASK_ALPHA) == 0 && !clear) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

/// False after an error. `row` has room for one.
bool ReadPngRows(png_structp png, std::uint8_t* row, size_t rowBytes, Shrinker& into, int rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (int y = 0; y < rows; ++y) {
        png_read_row(png, row, nullptr);
        Premultiply(row, row + rowBytes);
        into.Add(row);
    }
    return true;
}

Bitmap ShrunkFrom(const Bitmap& whole, PictureSize to) {
    Shrinker shrinker(whole.width, whole.height, int(to.width), int(to.height));
    for (int y = 0; y < whole.height; ++y) shrinker.Add(whole.At(0, y));
    return shrinker.Take();
}

/// A row at a time. An interlaced one comes in passes over the whole picture, and so is read whole first.
Bitmap ShrinkPng(std::string_view bytes, PictureSize to) {
    PngSource source{.bytes = bytes};
    struct Reader {
        png_structp png = nullptr;
        png_infop info = nullptr;
        ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
    } reader;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnPngError, OnPngWarning);
    if (reader.png) reader.info = png_create_info_struct(reader.png);
    if (!reader.info) throw std::runtime_error("there is no memory to read it");
    png_structp png = reader.png;
    png_infop info = reader.info;
    png_set_read_fn(png, &source, ReadPngBytes);
    int passes = 1;
    if (!BeginPngRows(png, info, passes)) throw std::runtime_error(source.error.data());
    const auto width = int(png_get_image_width(png, info));
    const auto height = int(png_get_image_height(png, info));
    const size_t rowBytes = png_get_rowbytes(png, info);
    if (rowBytes != size_t(width) * 4) throw std::runtime_error("its pixels cannot be read as colours");
    if (passes > 1) return ShrunkFrom(DecodePng(bytes), to);

    Shrinker shrinker(width, height, int(to.width), int(to.height));
    std::vector<std::uint8_t> row(rowBytes);
    if (!ReadPngRows(png, row.data(), rowBytes, shrinker, height)) throw std::runtime_error(source.error.data());
    return shrinker.Take();
}

/// From the smallest of the decoder's own sizes that is no smaller.
Bitmap ShrinkJpeg(std::string_view bytes, PictureSize to) {
    Bitmap scaled = DecodeJpegAtLeast(bytes, int(to.width), int(to.height));
    if (scaled.width == to.width && scaled.height == to.height) return scaled;
    return ShrunkFrom(scaled, to);
}

struct Format {
    std::string_view signature;
    PictureSize (*measure)(std::string_view);
    Bitmap (*decode)(std::string_view);
    Bitmap (*shrink)(std::string_view, PictureSize);
};

constexpr Format kFormats[] = {
    {"\x89PNG\r\n\x1a\n", PngSizeOf, DecodePng, ShrinkPng},
    {"\xff\xd8", JpegSizeOf, [](std::string_view bytes) { return DecodeJpeg(bytes, JpegSize::Full); }, ShrinkJpeg},
};

const Format* FormatOf(std::string_view bytes) {
    const auto* format =
        std::ranges::find_if(kFormats, [&](const Format& f) { return bytes.starts_with(f.signature); });
    return format == std::end(kFormats) ? nullptr : format;
}

/// `read` decodes the bytes of a picture of a format and a size that have been checked.
template <class Read>
Bitmap Checked(std::string_view bytes, std::string_view name, Read read) {
    const auto failure = [&](std::string_view why) {
        return std::runtime_error(fmt::format("cannot read the picture {}: {}", name, why));
    };
    const Format* format = FormatOf(bytes);
    if (!format) throw failure("it is neither a PNG nor a JPEG");
    const PictureSize size = format->measure(bytes);
    if (size.width == 0 || size.height == 0) throw failure("its header is damaged");
    if (size.width > Bitmap::kMaxSide || size.height > Bitmap::kMaxSide) {
        throw failure(fmt::format("{}x{} is too large", size.width, size.height));
    }
    try {
        return read(*format, size);
    } catch (const std::runtime_error& error) {
        throw failure(error.what());
    }
}

}  // namespace

Bitmap Bitmap::Transparent(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(size_t(width) * size_t(height) * 4)};
}

Bitmap Bitmap::Decode(std::string_view bytes, std::string_view name) {
    return Checked(bytes, name, [&](const Format& format, PictureSize) { return format.decode(bytes); });
}

Bitmap Bitmap::Decode(std::string_view bytes, std::string_view name, int largest) {
    return Checked(bytes, name, [&](const Format& format, PictureSize size) {
        const std::int64_t longer = std::max(size.width, size.height);
        if (longer <= largest) return format.decode(bytes);
        const auto side = [&](std::int64_t pixels) {
            return std::max<std::int64_t>(1, (pixels * largest + longer / 2) / longer);
        };
        return format.shrink(bytes, {side(size.width), side(size.height)});
    });
}

PictureSize Bitmap::SizeOf(std::string_view bytes) {
    const Format* format = FormatOf(bytes);
    return format ? format->measure(bytes) : PictureSize();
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
