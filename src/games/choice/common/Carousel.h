// Pages through a word list of any length with only three cards, which are drawn anew after every move.
#pragma once

#include "kit/Word.h"
#include "kit/widgets/MoveEvent.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"

namespace pemby::Choice {

/// The base of every `MainImageController`, which sets `words` in its start step and says how cards are drawn.
class Carousel : public Component {
public:
    /// For `SetMainInfo`: stay on the current word.
    static constexpr int kKeepIndex = -100;

    Ref<ScrollView> mainScrollRect;
    Ref<GameObject> mainScrollContent;  ///< The row.
    Ref<GridLayout> mainContentLayout;
    Words words;
    int wordIndex = 0;  ///< The word on the centre card.

    /// Reads the cards in row order, and names the centre one "Now Word" and the others "item".
    void SetItemName();
    /// One word on or back, and round again at both ends.
    virtual void PageChange(MoveDirection direction);
    /// Draws the three cards around that word. Without words it draws nothing.
    void SetMainInfo(int index);
    /// What a tap on a thumbnail does.
    virtual void JumpTo(int index) { SetMainInfo(index); }

protected:
    /// `words` is not empty, and `wordIndex` lies in it.
    virtual void DrawCards() = 0;

    /// The word that many places from the current one, round the ends.
    const Word& WordAt(int offset) const { return words.at(size_t(Wrapped(wordIndex + offset))); }
    /// Steps `wordIndex`, and makes the card that has slid into view the middle one.
    void MoveCards(MoveDirection direction);
    /// Puts the row back to its middle card, and draws.
    void Recentre();

    int firstIndex = 0;  ///< The words before it are never paged to.
    Ref<GameObject> beforeWord;
    Ref<GameObject> nowWord;
    Ref<GameObject> nextWord;

private:
    int Wrapped(int index) const;
};

/// A carousel whose card objects carry an `Item`.
template <class Item>
class CarouselOf : public Carousel {
public:
    Item& beforeWordItem() const { return ItemOn(beforeWord); }
    Item& nowWordItem() const { return ItemOn(nowWord); }
    Item& nextWordItem() const { return ItemOn(nextWord); }

private:
    static Item& ItemOn(const Ref<GameObject>& card) { return *Ref<Item>(card->Get<Item>()); }
};

}  // namespace pemby::Choice
