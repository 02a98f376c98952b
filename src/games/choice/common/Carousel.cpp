/*
 * Lets three cards stand for an endless row: a page move carries the card left behind to the far
 * end, steps and wraps the index, then recentres the row and redraws, so the middle card shows the
 * current word again.
 */
#include "games/choice/common/Carousel.h"

namespace pemby::Choice {

void Carousel::SetItemName() {
    beforeWord = mainScrollContent->Child(0);
    nowWord = mainScrollContent->Child(1);
    nextWord = mainScrollContent->Child(2);
    beforeWord->name = nextWord->name = "item";
    nowWord->name = "Now Word";
}

void Carousel::PageChange(MoveDirection direction) {
    MoveCards(direction);
    wordIndex = Wrapped(wordIndex);
    Recentre();
}

void Carousel::SetMainInfo(int index) {
    if (index != kKeepIndex) wordIndex = index;
    // An index that was kept from a longer list.
    if (wordIndex < firstIndex || wordIndex >= std::ssize(words)) wordIndex = firstIndex;
    // The row's order may just have changed, so the three references are read anew before drawing.
    SetItemName();
    if (wordIndex < std::ssize(words)) DrawCards();
}

void Carousel::MoveCards(MoveDirection direction) {
    if (direction == MoveDirection::Right) {
        beforeWord->SetSiblingIndex(mainScrollContent->ChildCount() - 1);
        ++wordIndex;
    } else if (direction == MoveDirection::Left) {
        nextWord->SetSiblingIndex(0);
        --wordIndex;
    }
}

void Carousel::Recentre() {
    mainScrollRect->SetHorizontalPosition(0.5f);
    SetMainInfo(kKeepIndex);
}

// An overshoot lands on the opposite end: with firstIndex 1 and five words, 5 gives 1 and 0 gives
// 4.
int Carousel::Wrapped(int index) const {
    const int last = int(words.size()) - 1;
    return index > last ? firstIndex : index < firstIndex ? last : index;
}

}  // namespace pemby::Choice
