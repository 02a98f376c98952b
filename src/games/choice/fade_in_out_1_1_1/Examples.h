// The gallery's two rows of frames, and the two steps in which they are answered.
#pragma once

#include "games/choice/fade_in_out_1_1_1/GameManager.h"

namespace pemby::FadeInOut_1_1_1 {

/// Slots are counted over both rows, the first step's first.
class Examples : public Choice::QuizExamples {
public:
    enum Step { kFirst = 0, kSecond = 1, kReview = 2 };

    Ref<Question> question;
    std::vector<Ref<SpriteRenderer>> frames;  ///< Of each slot, to be tinted.
    Color correctImageColor = Color::Bytes(253, 149, 209);
    Color correctTextColor = Color::Bytes(255, 30, 160);
    Words firstStepExample;
    Words secondStepExample;
    Step currentStep = kFirst;

    void Init() override;
    void SetRound() override;
    void OnClickObject(int objectNum) override;

    void ViewExample();
    void ViewExample1();
    void ViewExample2();
    void ClearColor() const;
    void ClearRound() { quiz->ClearRound(); }

private:
    int FirstSlots() const { return int(firstStepExample.size()); }
    Step StepOf(int slot) const { return slot < FirstSlots() ? kFirst : kSecond; }
    ContentsType OutputOf(int slot) const;
    /// What the slot shows its example with; null for a SOUND step.
    Drawable* Face(int slot) const;
    void HideAll() const;

    void DealFirstStep();
    void DealSecondStep();
    void Accept(int slot) const;
    void PassFirstStep();
    void PassSecondStep(int slot);
    void FinishRound();
};

}  // namespace pemby::FadeInOut_1_1_1
