// Pictures, and loading them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Math.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Texture.h"
#include "platform/storage/Files.h"

namespace pemby {

struct Sprite {
    std::string name;  ///< A built-in picture's last name ("back" for "kit/controls/back"), or the one it was given.
    Vec2 pixels;       ///< Width and height.
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
    Insets border;  ///< Pixels at each side that keep their size when an image stretches it.
    std::shared_ptr<Texture> texture;
    bool builtIn = false;  ///< The app's own art rather than a lesson's picture.

    /// In world units.
    Vec2 Size() const { return pixels / pixelsPerUnit; }
    /// In world units, around the pivot.
    Rect Bounds() const { return {-Size() * pivot, Size() - Size() * pivot}; }
    /// The largest rectangle of its shape in the middle of `box`.
    Rect FittedInto(const Rect& box) const {
        return Rect::Around(box.Centre(), pixels * std::min(box.Size().x / pixels.x, box.Size().y / pixels.y));
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

namespace Sprites {

/// A picture from outside, a word's or a lesson's, is shown at most 400 canvas units each way: 400 pixels on a screen
/// of 1280x720. On the largest screen that is this many pixels, and none is decoded larger. The sprite of one that is
/// shrunk keeps the size in the world that it would have had whole.
constexpr int kLargestSide =
    int(400 / kCanvasUnit * std::min(kLargestScreen.y / 10, kLargestScreen.x / (10 * kDesignAspect)) + 0.5f);

/// A built-in picture by its path under art/, such as "kit/controls/back". A missing one is logged as an error and is
/// null, which everything draws as nothing; so is the empty name, without the error.
SpritePtr Get(std::string_view name);
bool Exists(std::string_view name);

/// Decode a PNG or JPEG, pivot at the centre, 100 of its own pixels a unit. They throw an error that names the picture.
SpritePtr Load(const Path& file, std::string name);
SpritePtr Decode(std::string_view bytes, std::string name);

/// A black, opaque sprite for a movie, whose frames go to `texture->SwapFrame`.
SpritePtr Stream(int width, int height, std::string name);

/// The sprite's pixels. Throws when they cannot be decoded.
Bitmap ReadPixels(const Sprite& sprite);

}  // namespace Sprites

/// The index of the built-in pictures. It knows their sizes, so none is decoded before it is drawn.
class PictureLibrary : public Service<PictureLibrary> {
public:
    /// Null when there is none of that name.
    SpritePtr Find(std::string_view name);

private:
    struct Entry {
        std::string row;
        std::weak_ptr<const Sprite> sprite;  ///< Weak, so that a picture's memory goes with its last user.
    };

    void ReadIndex();

    std::optional<std::unordered_map<std::string, Entry>> entries_;
};

}  // namespace pemby
