// The phonics viewer's carousel, under the title card of the letter that is being practised.
#pragma once

#include "games/choice/common/Carousel.h"
#include "platform/draw/Image.h"
#include "platform/draw/Text.h"

namespace pemby::FlashCardPhonics {

class TitleImageItem : public Component {
public:
    Ref<Image> wordImage;

    void SetInfo(const Word& word);
    void OnClickTitleItem();

private:
    Word wordItem;
};

/// A card: like the title card, with the word's name under its picture.
class MainImageItem : public TitleImageItem {
public:
    Ref<Text> wordText;

    void SetInfo(const Word& word);
    void OnClickMainItem() { OnClickTitleItem(); }
};

class MainImageController : public Choice::CarouselOf<MainImageItem> {
public:
    Ref<TitleImageItem> titleItem;

    void PageChange(MoveDirection direction) override;
    /// Draws the manager's current list. A review says the word's letter whatever `playSound` is.
    void SetMainInfo(bool playSound);

protected:
    void Start() override;
    void DrawCards() override;

private:
    void Speak(bool playSound) const;
};

}  // namespace pemby::FlashCardPhonics
