// The chef's game: an order comes in, and the child picks the plate that belongs to it.
#pragma once

#include "games/choice/common/HostedStudy.h"

namespace pemby::Olympics::Cook {

class StudyManager : public HostedStudy {
public:
    StudyManager();

    Ref<Animator> chaAnimator;
    std::array<Ref<Animator>, kBoxes> dishAnimator;

private:
    Animator& Character() const override { return *chaAnimator; }
    Animator& Prop(size_t box) const override { return *dishAnimator.at(box); }
    void ShowQuestion() override { Show(Question()); }
    void ShowSolution() override { Show(Solution()); }
    bool IsCandidate(int item) const override;

    void Show(const Word& word) const;
};

}  // namespace pemby::Olympics::Cook
