// A tick box that shows its state by one of two pictures.
#pragma once

#include "platform/draw/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace pemby::PembyNook {

class CkBoxButton : public Component {
public:
    std::array<SpritePtr, 2> bgSprites;  ///< Not ticked, and ticked.
    Ref<Image> bgImg;
    Event<bool> MyOnClick;  ///< After a press, with the new state.
    Ref<GameObject> bbtn;
    bool isTrue = false;

    void btnClick() {
        SetSelected(!isTrue);
        MyOnClick.Raise(isTrue);
    }
    void SetSelected(bool b) {
        isTrue = b;
        bgImg->sprite = bgSprites[b];
    }
    /// It has no record to show.
    void SetData() {}

protected:
    void Start() override { bbtn->GetOrAdd<Button>().onClick += Bind(&CkBoxButton::btnClick); }
};

}  // namespace pemby::PembyNook
