// Decoding JPEG, which can be shrunk on the way at no cost.
#pragma once

#include "platform/draw/Bitmap.h"

namespace pemby {

enum class JpegSize { Full, ThreeQuarters };

/// Throws when it is damaged or larger than `Bitmap::kMaxSide`.
Bitmap DecodeJpeg(std::string_view bytes, JpegSize size);

}  // namespace pemby
