// What comes towards the runner: a hurdle, or a quiz item with a picture.
#pragma once

#include "kit/Word.h"
#include "kit/widgets/IMoving.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics/Collider.h"

namespace pemby::JumpTouch {

/// Needs a body and a collider on its object, whose name contains "Quiz" or "Hurdle".
class CatchObject : public Component, public IMoving {
public:
    /// Units a second, to the left.
    static constexpr float kSpeed = 5;

    std::vector<SpritePtr> catchImages;  ///< Looks to choose from.
    Ref<SpriteRenderer> catchObjectRenderer;
    Ref<SpriteRenderer> wordSprite;  ///< A hurdle has none.
    Ref<GameObject> effect;          ///< Switched on by a right catch; may be empty.
    int thisNum = 0;                 ///< Its place in the list of letters, where items show letters, or else of words.

    /// Every call chooses its content anew, sets up the question, and ends the game when no question is left.
    void MoveStart() override;
    void MoveStop() override;
    Routine ScreenOut();
    Routine ScreenOutNull();
    void PlaySound();
    /// The runner has run or jumped into it.
    void Touch();

    const Word& Shown() const;
    /// The x at which a quiz item that was let pass is taken away.
    float ExitX() const;

protected:
    void OnCreate() override;

private:
    void ChooseContent();
    void ChooseUncaught();
    void ChoosePicture();
    void ChooseLetter();
    void ChooseForInitial();
    /// Takes the rotation's next place among `count`.
    void Rotate(int count);

    bool IsRight() const;
    void Accept();
    /// The next question, once the word of the caught item has been said.
    static void Resume(const Ref<GameObject>& caught);
};

}  // namespace pemby::JumpTouch
