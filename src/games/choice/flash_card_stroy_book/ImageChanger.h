// One page of the story book: a tap changes its picture, and a drag turns it.
#pragma once

#include "kit/Word.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/input/EventTrigger.h"

namespace pemby::FlashCardStroyBook {

class MaterialBtn;

class ImageChanger : public Component {
public:
    Ref<SpriteRenderer> beforeImage;
    Ref<SpriteRenderer> afterImage;
    Ref<MaterialBtn> Btn;
    Event<> onRead;  ///< When a tap has brought the after picture.

    const Word& word() const { return _word; }
    /// The word's own picture is the before picture.
    void SetWord(const Word& word, SpritePtr after);
    void ShowBefore(bool before);

protected:
    void OnAttach() override;

private:
    void OnPointerDown(const PointerEventData& pointer);
    void OnDrag(const PointerEventData& pointer);
    void OnPointerUp(const PointerEventData& pointer);

    Word _word;
    bool isBefore = true;
    bool isEndDrag = false;       ///< This press has turned a page.
    float oldMousePositionX = 0;  ///< Screen pixels, at the press.
};

}  // namespace pemby::FlashCardStroyBook
