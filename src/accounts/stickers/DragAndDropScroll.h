// The list of stickers, out of which a child drags them into the room.
#pragma once

#include <string>

#include "platform/draw/Image.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ScrollView.h"

namespace pemby {

/// On the object of a scroll view. A drag along the list scrolls it, and a drag across it takes a picture out.
class DragAndDropScroll : public Component {
public:
    enum class ScrollState { HORIZONTAL = 0, VERTICAL = 1 };

    /// The picture under the finger, which all lists of a scene share.
    static inline Ref<Image> selectImage;

    ScrollState scrollState = ScrollState::VERTICAL;
    Ref<GameObject> stickerParent;  ///< "StickerHouse" unless set.
    float stickerScale = 0.5f;

    /// Places a sticker where the dragged picture is. Words in `name` choose its size, masking and handles.
    SpriteRenderer& AddItemObject(const std::string& name) const;

protected:
    void Start() override;
    /// After a sticker has been placed.
    virtual void OnPointerUpChild(const PointerEventData& /*event*/, SpriteRenderer& /*placed*/,
                                  const std::string& /*picture*/) {}

private:
    void OnBeginDrag(const PointerEventData& event);
    void OnDrag(const PointerEventData& event);
    void OnEndDrag(const PointerEventData& event);
    void SetDragOn(bool on);

    Ref<ScrollView> scroll;
    bool dragOn = false;
};

/// Makes its picture the one to be dragged when the pointer comes onto it.
class GetItem : public Component {
protected:
    void OnCreate() override;

private:
    void OnPointerEnter();
    void OnPointerExit();
};

/// "StickerHouse".
void BuildStickerHouse(Scene& scene);

}  // namespace pemby
