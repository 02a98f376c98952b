/*
 * Works out the space a picture takes and builds or copies the objects that show it; masks share
 * the copying of the picture but add their own type.
 */
#include "platform/draw/SpriteRenderer.h"

namespace pemby {

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    if (fit.x > 0 && fit.y > 0) return sprite->FittedInto(Rect::Around({}, fit));
    const Rect bounds = sprite->Bounds();
    // Mirrors about the pivot: x from -1 to 3 becomes -3 to 1, with the ends swapped so that min
    // stays the smaller.
    return flipX ? Rect{{-bounds.max.x, bounds.min.y}, {-bounds.min.x, bounds.max.y}} : bounds;
}

void SpriteRenderer::CopyLooksTo(GameObject& copy) const {
    CopyPictureTo(AddCopyTo<SpriteRenderer>(copy));
}

void SpriteRenderer::CopyPictureTo(SpriteRenderer& other) const {
    other.sprite = sprite;
    other.fit = fit;
    other.flipX = flipX;
}

void SpriteMask::CopyLooksTo(GameObject& copy) const {
    CopyPictureTo(AddCopyTo<SpriteMask>(copy));
}

SpriteRenderer& AddSprite(GameObject& parent, std::string_view picture, const SpriteDef& def) {
    SpritePtr sprite = Sprites::Get(picture);
    // The name is read here, before the pointer is moved away below. A null picture still gets its
    // object.
    GameObject& object = parent.AddChild(sprite ? sprite->name : "Sprite", def.at);
    object.localScale = {def.scale, def.scale};
    object.rotation = def.rotation;
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = def.order;
    renderer.color = def.color;
    renderer.fit = def.fit;
    renderer.flipX = def.flipX;
    return renderer;
}

}  // namespace pemby
