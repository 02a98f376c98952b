// Pictures, and loading them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/storage/Files.h"

namespace pemby {

/// Decoded pixels: rows from the top, four bytes each (red, green, blue, alpha), alpha premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// The pixels behind a sprite, wherever they are kept at the moment.
class Texture;

struct Sprite {
    std::string name;  ///< A built-in picture's last name ("back" for "kit/controls/back"), or the one it was given.
    Vec2 pixels;       ///< Width and height.
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
    Insets border;  ///< Pixels at each side that keep their size when an image stretches it.
    std::shared_ptr<Texture> texture;

    /// In world units.
    Vec2 Size() const { return pixels / pixelsPerUnit; }
    /// In world units, around the pivot.
    Rect Bounds() const { return {-Size() * pivot, Size() - Size() * pivot}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

namespace Sprites {

/// A built-in picture by its path under art/, such as "kit/controls/back". A missing one is logged as an error and is
/// null, which everything draws as nothing; so is the empty name, without the error.
SpritePtr Get(std::string_view name);
bool Exists(std::string_view name);

/// Decode a PNG or JPEG, pivot at the centre, 100 pixels a unit. They throw an error that names the picture.
SpritePtr Load(const Path& file, std::string name);
SpritePtr Decode(std::string_view bytes, std::string name);

/// The sprite's pixels. Throws when they cannot be decoded.
Bitmap ReadPixels(const Sprite& sprite);

}  // namespace Sprites
}  // namespace pemby
