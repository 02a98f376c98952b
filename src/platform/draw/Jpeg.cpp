/*
 * Turns JPEG bytes into an RGBA bitmap with TurboJPEG. The two public functions only supply a rule
 * for the scale; `Decode` reads the header, checks the size, asks that rule and decompresses
 * straight into a bitmap of the scaled size.
 */
#include "platform/draw/Jpeg.h"

#include <turbojpeg.h>

namespace pemby {
namespace {

struct Header {
    int width = 0;
    int height = 0;
};

/// `scaleOf` picks the decoder's scale for the picture's full size.
template <class ScaleOf>
Bitmap Decode(std::string_view bytes, ScaleOf scaleOf) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    const auto check = [&](int result) {
        // After a warning there is still a picture to show.
        if (result != 0 && tjGetErrorCode(decoder.get()) == TJERR_FATAL) {
            throw std::runtime_error(tjGetErrorStr2(decoder.get()));
        }
    };
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    Header full;
    int sampling = 0;
    int colours = 0;
    check(tjDecompressHeader3(decoder.get(), data, bytes.size(), &full.width, &full.height, &sampling, &colours));
    if (std::min(full.width, full.height) <= 0) throw std::runtime_error("its header is damaged");
    // Tests the full size, whatever the scale, and before memory for the pixels is taken.
    if (std::max(full.width, full.height) > Bitmap::kMaxSide) throw std::runtime_error("it is too large");

    const tjscalingfactor factor = scaleOf(full);
    // `TJSCALED` rounds up as the decoder does, so the bitmap has the size that is written: 1001
    // pixels at 3/4 become 751.
    Bitmap bitmap = Bitmap::Transparent(TJSCALED(full.width, factor), TJSCALED(full.height, factor));
    check(tjDecompress2(decoder.get(), data, bytes.size(), bitmap.At(0, 0), bitmap.width, 0, bitmap.height, TJPF_RGBA,
                        TJFLAG_LIMITSCANS));
    return bitmap;
}

}  // namespace

Bitmap DecodeJpeg(std::string_view bytes, JpegSize size) {
    return Decode(bytes, [size](Header) { return tjscalingfactor{size == JpegSize::Full ? 4 : 3, 4}; });
}

Bitmap DecodeJpegAtLeast(std::string_view bytes, int width, int height) {
    return Decode(bytes, [width, height](Header full) {
        int count = 0;
        const tjscalingfactor* factors = tjGetScalingFactors(&count);
        tjscalingfactor best{1, 1};
        for (const tjscalingfactor& factor : std::span(factors, factors ? size_t(count) : 0)) {
            // Compares the fractions by cross-multiplying, without rounding. As `best` starts at
            // 1/1, the picture is never enlarged. For 4000 by 3000 with at least 1000 by 700
            // wanted, 1/4 fits with 1000 by 750, while 1/8 is too small.
            const bool smaller = factor.num * best.denom < best.num * factor.denom;
            if (smaller && TJSCALED(full.width, factor) >= width && TJSCALED(full.height, factor) >= height) {
                best = factor;
            }
        }
        return best;
    });
}

}  // namespace pemby
