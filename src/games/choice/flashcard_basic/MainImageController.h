// The basic viewer's carousel: a picture page and then a text page for each word, and a stop at both ends.
#pragma once

#include "games/choice/common/Carousel.h"
#include "platform/draw/Text.h"
#include "platform/ui/Button.h"

namespace pemby::FlashcardBasic {

/// One card.
class MainImageItem : public Component {
public:
    Ref<Image> wordImage;      ///< The picture page.
    Ref<Image> wordTextImage;  ///< The text page: the same picture, with `wordText` as its child.
    Ref<Text> wordText;

    /// An empty word makes a blank card.
    void SetInfo(const Word& word, bool onlyImage);
    void OnClickMainItem();

private:
    Word wordItem;
};

class MainImageController : public Choice::CarouselOf<MainImageItem> {
public:
    Ref<Button> Prev;
    Ref<Button> Next;

    void PageChange(MoveDirection direction) override;
    void JumpTo(int index) override;
    void OnClickPrev() { PageChange(MoveDirection::Left); }
    void OnClickNext() { PageChange(MoveDirection::Right); }

protected:
    void Start() override;
    void DrawCards() override;

private:
    /// Whether the next draw shows a picture page. Every draw flips it, since any move leads to the other kind.
    bool isImage = true;
};

}  // namespace pemby::FlashcardBasic
