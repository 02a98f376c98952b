// A sentence's blanks, and the word items that are dragged onto them.
#pragma once

#include "platform/physics/Collider.h"

namespace pemby::MixMatchSentence {

struct Blank : Component {
    std::string piece;
    bool filled = false;
};

/// A word item. Its object has a collider and a body.
class Trigger : public Component {
public:
    std::string piece;
    bool isInOriginPos = true;  ///< False once it is placed.

    void PointerDown();
    void BeginDrag();
    void Drag(Vec2 pointer);
    void EndDrag();
    /// Where a drop would take it, in the world: to a blank, or home.
    Vec2 ReturnAnswerPos() const;

protected:
    void OnCreate() override;

private:
    void Drop(bool madeInPause);
    /// Of the empty blanks of its own word that it touches, the one that it touched first; or null.
    Blank* FittingBlank() const;

    std::vector<Ref<Blank>> listBlank;  ///< In the order in which it touched them.
    std::optional<Vec2> originPos;      ///< In its row. Kept from the first drag, as a later one may catch it gliding.
};

/// Builds a round. The templates have a text and a box collider, and a frame of the least size.
class Sentence : public Component {
public:
    Template textItem;
    Template textBlank;
    Ref<GameObject> scrambleTransform;  ///< The row of word items.
    Ref<GameObject> answerTransform;    ///< The row of blanks.
    float margin = 0;                   ///< On either side of a word.
    float rowWidth = 0;                 ///< A longer sentence is made smaller.

    /// `sentence` has "/" between its pieces.
    void MakeMixSentence(const std::string& sentence);

private:
    GameObject& AddPiece(GameObject& row, const Template& look, const std::string& piece) const;
};

}  // namespace pemby::MixMatchSentence
