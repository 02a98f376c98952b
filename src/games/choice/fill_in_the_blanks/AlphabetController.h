// The drawn keyboard: its keys, the letters that are dragged off them, and its case switch.
#pragma once

#include "games/choice/common/LetterBlock.h"
#include "kit/teacher/NavigationButtonManager.h"

namespace pemby::FillInTheBlanks {

/// A key, which stays and hands out copies of itself, or such a copy, which goes into any blank.
class DragDropAlphabet : public Choice::LetterBlock {
public:
    /// Shrinks away, and is gone a quarter of a second later.
    void Vanish();

protected:
    void OnBeginDrag() override;
    void OnDrag(Vec2 pointer) override;
    void OnEndDrag() override;
    void OnPointerClick() override;

private:
    /// `outOfBlank`: it was taken out of a blank, and so is taken off the card when it is let go away from them.
    void Drop(DragDropAlphabet& dropped, bool outOfBlank);

    Ref<DragDropAlphabet> dragged_;  ///< A key's copy, or a placed letter itself.
    bool outOfBlank_ = false;        ///< Of `dragged_`.
};

/// On the parent of the keys.
class AlphabetController : public Choice::Alphabet {
public:
    Ref<NavigationButtonManager> navigationButtonManager;  ///< Has the case button.
    SpritePtr upperBtnImage;                               ///< Named "Upper".
    SpritePtr lowerBtnImage;                               ///< Named "Lower".

    void UpperKeyClick();

protected:
    void Start() override;

private:
    bool isUpper = true;  ///< Whether the next press of the case button shows capitals.
};

}  // namespace pemby::FillInTheBlanks
