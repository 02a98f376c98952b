/*
 * Builds and copies images that fill their object's frame. `AddCover` goes through `AddImage`,
 * which makes the child object first and then sets up the component on it.
 */
#include "platform/draw/Image.h"

namespace pemby {

Rect Image::PictureBounds() const {
    return sprite && preserveAspect ? sprite->FittedInto(LocalBounds()) : LocalBounds();
}

// A field that is added to `Image` has to be copied here too, or copies will show its default;
// `AddCopyTo` handles only what all drawables share.
void Image::CopyLooksTo(GameObject& copy) const {
    auto& image = AddCopyTo<Image>(copy);
    image.sprite = sprite;
    image.solid = solid;
    image.preserveAspect = preserveAspect;
    image.borderScale = borderScale;
    image.fillAmount = fillAmount;
    image.fillMethod = fillMethod;
}

Image& AddImage(GameObject& parent, std::string_view picture, const ImageDef& def) {
    SpritePtr sprite = Sprites::Get(picture);
    // Reads the name before `sprite` is moved into the component below.
    GameObject& object = parent.AddChild(sprite ? sprite->name : "Image", def.at);
    object.frame = def.frame;
    auto& image = object.Add<Image>();
    image.sprite = std::move(sprite);
    image.color = def.color;
    image.sortingOrder = def.order;
    image.preserveAspect = def.preserveAspect;
    image.borderScale = def.borderScale;
    image.raycastTarget = def.raycastTarget;
    return image;
}

Image& AddCover(GameObject& parent, Color color) {
    Image& cover = AddImage(parent, "", {.frame = Frame::Stretched(), .color = color, .raycastTarget = true});
    cover.Object().name = "Cover";
    cover.solid = true;
    return cover;
}

}  // namespace pemby
