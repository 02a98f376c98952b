// Pictures drawn at their own size, and masks for them.
#pragma once

#include "platform/draw/Drawable.h"
#include "platform/draw/Sprite.h"

namespace pemby {

class SpriteRenderer : public Drawable {
public:
    SpritePtr sprite;
    /// When set, any sprite is scaled to just fit a box of this size around the object: a slot for word pictures.
    Vec2 fit;
    bool flipX = false;

    Rect LocalBounds() const override;
    void CopyLooksTo(GameObject& copy) const override;

protected:
    void CopyPictureTo(SpriteRenderer& other) const;
};

/// The shape of a sprite, inside or outside of which drawables with a `maskInteraction` show. It is not drawn itself.
class SpriteMask : public SpriteRenderer {
public:
    void CopyLooksTo(GameObject& copy) const override;
};

struct SpriteDef {
    Vec2 at;
    float scale = 1;
    float rotation = 0;
    int order = 0;
    Color color;
    Vec2 fit;
    bool flipX = false;
};

/// A child that shows a built-in picture and is named after it. With the empty name it shows nothing yet.
SpriteRenderer& AddSprite(GameObject& parent, std::string_view picture, const SpriteDef& def = {});

}  // namespace pemby
