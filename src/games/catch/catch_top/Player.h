// The frog. Its animations carry the game from an answer to the next question.
#pragma once

#include "games/catch/catch_top/CatchObject.h"
#include "kit/SoundEffect.h"

namespace pemby::CatchTop {

class Player : public Component {
public:
    Ref<Animator> animator;
    bool isReadyToEat = true;  ///< Taps on bubbles count.
    Ref<GameObject> eatObject;
    Ref<GameObject> mouse;
    Ref<GameObject> nimo;  ///< An intro character, whose animation must call `Resume`. Without one a delay does.
    ClipPtr eatSound;
    Ref<SoundEffect> wrongSounds;

    /// The word of that bubble has reached the mouth.
    void OnEnter(GameObject& _catchObject);
    void Cheer();
    void Fail();
    void Eat();
    void Resume();
    void NextQuiz();
    void OnTap();

protected:
    void OnCreate() override;
    void Start() override;

private:
    /// Gives the reward of a right answer, and tells whether it was the last.
    bool Reward() const;

    bool isCorrect = false;  ///< A right answer waits for `Resume`.
};

}  // namespace pemby::CatchTop
