// A carousel of pictures, each of which gives away its name and its first letter on a double tap.
#pragma once

#include "games/choice/common/Carousel.h"
#include "platform/draw/Image.h"
#include "platform/draw/Text.h"

namespace pemby::FlashCardBasicPhonics {

/// One card.
class MainImageItem : public Component {
public:
    Ref<Image> wordImage;  ///< The scene puts it where it stands on a revealed card.
    Ref<Text> wordText;
    Ref<Image> phonicsImage;
    ClipPtr flipSound;
    Event<> onReveal;

    /// Draws the word, hidden.
    void SetInfo(const Word& word);
    void OnClickMainItem();
    void OneClick();
    void TwoClick();
    void OnPhonicsClick();

protected:
    void OnCreate() override;

private:
    void Reveal(bool show);

    Word wordItem;
    ClipPtr phonicsClip;
    bool isShow = false;
    Vec2 showPosition;
};

class MainImageController : public Choice::CarouselOf<MainImageItem> {
protected:
    void Start() override;
    void DrawCards() override;
};

}  // namespace pemby::FlashCardBasicPhonics
