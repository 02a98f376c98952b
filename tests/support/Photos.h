// Pictures as large as a phone's camera takes them, such as a level pack may hold.
#pragma once

#include <string>

#include "platform/draw/Bitmap.h"

namespace pemby {

constexpr int kCameraWidth = 4032;
constexpr int kCameraHeight = 3024;

struct PhotoDef {
    int width = kCameraWidth;
    int height = kCameraHeight;
    /// Noise in each colour of each pixel, up to this much either way, as a camera's sensor gives it.
    int grain = 0;
};

/// Opaque. Red grows from 0 on the left to 255 on the right, green from the top to the bottom, and blue is 128, each
/// give or take the grain, so that any part of a smaller copy can be checked.
Bitmap Photo(const PhotoDef& def = {});

/// At a camera's usual quality and colour sampling.
std::string JpegOf(const Bitmap& bitmap);

}  // namespace pemby
