// The rounds of the quiz variants: a word's panel slides in, is spelled, and slides out under fireworks.
#pragma once

#include "games/choice/common/SpellingCard.h"
#include "kit/rounds/Count.h"
#include "platform/motion/Animator.h"

namespace pemby::WordScramble {

/// On the panel itself, which is as wide as the screen and carries the letter row too.
class QuizManager : public Choice::SpellingCard, public ICount {
public:
    bool isMarerial = false;  ///< Teacher mode.
    Ref<Count> count;         ///< Switched off until the quiz starts.
    Ref<Animator> castleAnimator;
    Ref<Animator> animator;  ///< Has the state "fail".
    ClipPtr failClip;
    ClipPtr beepClip;
    ClipPtr appearClip;

    void SetGame(int round) override;
    /// Builds the blanks and pre-fills those that the variant gives away. Returns the positions, to deal by.
    std::vector<int> SetInfo(const Word& word);
    /// `k` different numbers from 1 to `n`, in random order.
    static std::vector<int> RandomNumList(int n, int k);
    void SettingFinish();

    void OnWrongLetter();
    void OnCheckAnswer();
    /// These two are events of the castle's animation.
    void NextGame();
    void Beep();

protected:
    void Start() override;

private:
    void StartRounds();
    void Celebrate();
    void WaitOffScreen();
};

}  // namespace pemby::WordScramble
