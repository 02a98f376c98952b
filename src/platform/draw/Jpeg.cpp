#include "platform/draw/Jpeg.h"

#include <turbojpeg.h>

namespace pemby {

Bitmap DecodeJpeg(std::string_view bytes, JpegSize size) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    const auto check = [&](int result) {
        // After a warning there is still a picture to show.
        if (result != 0 && tjGetErrorCode(decoder.get()) == TJERR_FATAL) {
            throw std::runtime_error(tjGetErrorStr2(decoder.get()));
        }
    };
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0;
    int height = 0;
    int sampling = 0;
    int colours = 0;
    check(tjDecompressHeader3(decoder.get(), data, bytes.size(), &width, &height, &sampling, &colours));
    if (std::min(width, height) <= 0) throw std::runtime_error("its header is damaged");
    if (std::max(width, height) > Bitmap::kMaxSide) throw std::runtime_error("it is too large");

    const tjscalingfactor factor{size == JpegSize::Full ? 4 : 3, 4};
    Bitmap bitmap = Bitmap::Transparent(TJSCALED(width, factor), TJSCALED(height, factor));
    check(tjDecompress2(decoder.get(), data, bytes.size(), bitmap.At(0, 0), bitmap.width, 0, bitmap.height, TJPF_RGBA,
                        TJFLAG_LIMITSCANS));
    return bitmap;
}

}  // namespace pemby
