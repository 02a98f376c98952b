/*
 * Lets a picture be dragged out of a scrolling list and left in the room as a sticker. GetItem
 * copies the picture under the pointer into the shared `selectImage`; the direction in which the
 * drag begins then decides between scrolling and carrying. On release AddItemObject turns the
 * carried picture into a sprite with a collider. The pictures must be in the list before Start
 * runs, because it gives a GetItem to those it finds.
 */
#include "accounts/stickers/DragAndDropScroll.h"

#include "accounts/stickers/Sticker.h"
#include "kit/Utils.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"

namespace pemby {
namespace {

/// A finger that is already down keeps the picture that it landed on, whatever it passes over.
bool IsCarrying() {
    // The frame of the press itself doesn't count, so a finger that enters a picture just as it
    // lands can still choose it.
    return Input::PointerHeld() && !Input::PointerDown();
}

}  // namespace

void DragAndDropScroll::Start() {
    // The first list to start makes the shared picture, and the others reuse it.
    if (!selectImage) {
        selectImage =
            AddImage(*Ref<GameObject>(Scenes::Find("Canvas")), "", {.preserveAspect = true, .raycastTarget = true});
        selectImage->Object().name = "Select Image";
        selectImage->Object().SetActive(false);
    }
    scroll = Object().Get<ScrollView>();
    for (Image* item : scroll->content->AllInChildren<Image>()) item->Object().Add<GetItem>();
    if (!stickerParent) stickerParent = Scenes::Find("StickerHouse");
    if (!stickerParent) stickerParent = Object().GetScene().Add("StickerHouse");
    OnPointer(Object(), EventTriggerType::BeginDrag, Bind(&DragAndDropScroll::OnBeginDrag));
    OnPointer(Object(), EventTriggerType::Drag, Bind(&DragAndDropScroll::OnDrag));
    OnPointer(Object(), EventTriggerType::EndDrag, Bind(&DragAndDropScroll::OnEndDrag));
}

// Carrying and scrolling exclude each other: the list's axis is locked exactly while the picture
// is shown.
void DragAndDropScroll::SetDragOn(bool on) {
    dragOn = on;
    (scrollState == ScrollState::VERTICAL ? scroll->vertical : scroll->horizontal) = !on;
    selectImage->Object().SetActive(on);
}

void DragAndDropScroll::OnBeginDrag(const PointerEventData& event) {
    // In a vertical list a first move of (8, 3) gives 5 and takes the picture out, while (3, 8)
    // gives -5 and scrolls. A tie scrolls in either kind of list.
    const float sideways = std::abs(event.delta.x) - std::abs(event.delta.y);
    SetDragOn(selectImage->sprite && (scrollState == ScrollState::VERTICAL ? sideways > 0 : sideways < 0));
}

void DragAndDropScroll::OnDrag(const PointerEventData& event) {
    if (dragOn) selectImage->Object().SetPosition(event.world);
}

void DragAndDropScroll::OnEndDrag(const PointerEventData& event) {
    if (!dragOn) return;
    // The dragged picture itself is one thing under the finger.
    if (!Utils::IsPointerOverUIObject(1)) {
        // Released over other UI, such as the list itself, the picture is dropped without leaving
        // a sticker.
        OnPointerUpChild(event, AddItemObject(selectImage->Object().name), selectImage->sprite->name);
    }
    // Cleared after the placing, which still reads the sprite.
    selectImage->sprite = nullptr;
    SetDragOn(false);
}

SpriteRenderer& DragAndDropScroll::AddItemObject(const std::string& name) const {
    // Decorations keep their full size and the rest shrink by `stickerScale`, so with a ratio
    // factor of 1 they get 1 and 0.5.
    const float scale = (Contains(name, "Deco") ? 1 : stickerScale) * Utils::RatioFactor();
    SpriteRenderer& renderer = AddSprite(*stickerParent, "", {.scale = scale});
    renderer.sprite = selectImage->sprite;
    if (Contains(name, "Item")) renderer.maskInteraction = MaskInteraction::VisibleOutsideMask;

    GameObject& object = renderer.Object();
    object.name = name;
    object.tag = "Sticker";
    object.SetPosition(selectImage->Object().Position());
    object.SetSiblingIndex(0);
    // These follow the outline of their picture, so its empty corners don't catch the touch;
    // others make do with a box.
    if (Contains(renderer.sprite->name, "hair")) {
        object.Add<PolygonCollider>(PolygonCollider::OutlineOf(*renderer.sprite));
    } else {
        object.Add<BoxCollider>(renderer.sprite->Size());
    }
    if (StickerSelect::Instance) StickerSelect::Instance->SelectSticker(&object);
    return renderer;
}

void GetItem::OnCreate() {
    OnPointer(Object(), EventTriggerType::PointerEnter, Bind(&GetItem::OnPointerEnter));
    OnPointer(Object(), EventTriggerType::PointerExit, Bind(&GetItem::OnPointerExit));
}

void GetItem::OnPointerEnter() {
    if (IsCarrying()) return;
    Image& dragged = *DragAndDropScroll::selectImage;
    dragged.sprite = Object().Get<Image>()->sprite;
    dragged.Object().frame.size = Object().Size();
    // The name has to come along with the picture, as AddItemObject reads the sticker's kind from
    // it.
    dragged.Object().name = Object().name;
}

// A mouse passes over pictures without meaning them.
void GetItem::OnPointerExit() {
    // Kept while it is being carried or shown, since OnEndDrag still needs the sprite.
    if (!IsCarrying() && !DragAndDropScroll::selectImage->Live()) DragAndDropScroll::selectImage->sprite = nullptr;
}

}  // namespace pemby
