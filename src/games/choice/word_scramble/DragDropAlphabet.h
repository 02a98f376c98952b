// A dealt block: it locks into a blank of its own letter, and otherwise goes home.
#pragma once

#include "games/choice/common/LetterBlock.h"

namespace pemby::WordScramble {

class DragDropAlphabet : public Choice::LetterBlock {
public:
    ClipPtr blockIn;

    /// Fills a blank for good, showing the face that the word needs there.
    void Lock(GameObject& blank);

protected:
    void Start() override { index = Object().SiblingIndex(); }
    void OnBeginDrag() override;
    void OnDrag(Vec2 pointer) override { Object().SetPosition(pointer); }
    void OnEndDrag() override;
    void OnPointerClick() override;

private:
    void Drop(bool madeInPause);
    void Land(GameObject& blank);
    /// The row closes its gaps, and is frozen again after `gridTime`.
    void GoHome(float gridTime);

    int index = 0;  ///< Its place in the row as it was dealt.
};

}  // namespace pemby::WordScramble
