// The bird's game: three friends wait below three kites, and the bird brings its cherries to the right one.
#pragma once

#include "games/choice/sky_bird/BirdController.h"
#include "kit/SoundEffect.h"

namespace pemby::Olympics::SkyBird {

/// What asks, and what answers.
enum class StudyType { IMAGE_IMAGE = 0, IMAGE_TEXT = 1, IMAGE_PHONICS = 2, AUDIO_IMAGE = 3, PHONICS_IMAGE = 4 };

class StudyManager : public Olympics::StudyManager {
public:
    StudyType studyType = StudyType::IMAGE_IMAGE;
    SpritePtr speakerSp;
    Ref<BirdController> birdController;
    std::array<Ref<Animator>, kBoxes> charactorAnimator;
    Ref<SoundEffect> correctEffect;
    Ref<SoundEffect> wrongEffect;

    void ReturnGame() { SetAnimatonAll("nervous"); }
    void SetAnimatonAll(std::string_view aniClip) const;

private:
    void Start() override;
    void ResetAnimation() override { SetAnimation("idle", "idle"); }
    void ShowQuestion() override;
    bool LookAlike(const Word& one, const Word& other) const override;
    void OnBoxTaken() override;
    void Success() override;
    void Fail() override;
    void AwaitTeacher() override { SetAnimatonAll("idle"); }

    void AfterQuestion();
    void ArriveRight();
    void ArriveWrong();
    /// The character of the selected box plays `characterState`, and the other two react to that.
    void SetAnimation(std::string_view birdState, std::string_view characterState) const;
};

}  // namespace pemby::Olympics::SkyBird
