// Decoding JPEG, which can be shrunk on the way at no cost.
#pragma once

#include "platform/draw/Bitmap.h"

namespace pemby {

enum class JpegSize { Full, ThreeQuarters };

/// Throws when it is damaged or larger than `Bitmap::kMaxSide`.
Bitmap DecodeJpeg(std::string_view bytes, JpegSize size);

/// At the smallest of the decoder's own scales that still gives at least `width` by `height`, or at full size when
/// none does. Throws as `DecodeJpeg`.
Bitmap DecodeJpegAtLeast(std::string_view bytes, int width, int height);

}  // namespace pemby
