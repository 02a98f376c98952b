// Pictures that fill their object's frame: panels, bars and icons, on a canvas or in the world.
#pragma once

#include "platform/draw/Drawable.h"
#include "platform/draw/Sprite.h"

namespace pemby {

enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite with a border is drawn in nine slices, its corners as large on a canvas as they would be in the world.
class Image : public Drawable {
public:
    SpritePtr sprite;
    bool solid = false;  ///< Without a sprite, fill the frame with the colour instead of showing nothing.
    bool preserveAspect = false;
    float borderScale = 1;  ///< Makes the corners of a sliced sprite larger or smaller.
    /// The part that is shown: from the left, from the bottom, or clockwise from the top.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;

    /// Where the picture lies when it is shown whole: the frame, or less of it with `preserveAspect`.
    Rect PictureBounds() const;

    Rect LocalBounds() const override { return Object().Bounds(); }
    void CopyLooksTo(GameObject& copy) const override;
};

struct ImageDef {
    Vec2 at;
    Frame frame;  ///< `{{w, h}}`, `Frame::At(anchor, size)` or `Frame::Stretched()`.
    Color color;
    int order = 0;
    bool preserveAspect = false;
    float borderScale = 1;
    bool raycastTarget = false;
};

/// A child that shows a built-in picture and is named after it. With the empty name it shows nothing yet.
Image& AddImage(GameObject& parent, std::string_view picture, const ImageDef& def = {});

/// A child that covers all of `parent` in one colour and stops the pointer: a dimmer or a fade.
Image& AddCover(GameObject& parent, Color color);

}  // namespace pemby
