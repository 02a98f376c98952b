// The three-box games in which a character asks, and a prop at each box reacts: the chef and the magician.
#pragma once

#include "games/choice/common/Study.h"

namespace pemby::Olympics {

/// The character's "question" state deals the boxes, by its event `CallExample`.
class HostedStudy : public StudyManager {
public:
    Ref<Text> quizText;
    ClipPtr introClip;
    ClipPtr startClip;
    ClipPtr okClip;
    ClipPtr noClip;

    void AnimationSound(const std::string& soundName);

protected:
    /// A state of the character, and one of the prop at the selected box.
    struct Pose {
        std::string_view character;
        std::string_view prop;
    };
    struct Poses {
        Pose asking;
        Pose right;
        Pose wrong;
    };

    explicit HostedStudy(const Poses& poses) : poses_(poses) {}

    virtual Animator& Character() const = 0;
    virtual Animator& Prop(size_t box) const = 0;
    virtual void ShowSolution() = 0;

private:
    void SetAnimation(const Pose& pose) const;
    void ResetAnimation() override { SetAnimation(poses_.asking); }
    void Success() override;
    void Fail() override;
    void EndGame() override;

    Poses poses_;
};

}  // namespace pemby::Olympics
