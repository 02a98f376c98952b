/*
 * Fills one card with a word, either at once or with its picture fading in and its name held back
 * for `SetWordViewName`.
 */
#include "kit/widgets/WordSwipeItem.h"

#include "platform/motion/Tween.h"

namespace pemby {

void WordSwipeItem::SetWord(const Word& word) {
    image->sprite = word.image;
    text->text = word.name;
}

void WordSwipeItem::SetWordFadeIn(const Word& word) {
    image->sprite = word.image;
    text->text.clear();
    // A fade still running from an earlier word would go on changing the alpha set next.
    Tweens::Kill(*image);
    image->color.a = start;
    Tweens::Fade(*image, end, aniTime).SetEase(Ease::Linear);
}

void WordSwipeItem::SetWordViewName(std::string str) {
    text->text = std::move(str);
}

}  // namespace pemby
