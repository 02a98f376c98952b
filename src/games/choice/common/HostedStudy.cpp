/*
 * Turns the verdicts of a three-box game into poses of the character and of the prop at the
 * selected box, each with a clip that holds back the next step until it has played.
 */
#include "games/choice/common/HostedStudy.h"

#include "kit/AudioManager.h"

namespace pemby::Olympics {
namespace {

constexpr float kAnimationVolume = 0.5f;
constexpr float kVerdictVolume = 0.7f;

}  // namespace

void HostedStudy::AnimationSound(const std::string& soundName) {
    AudioManager& audio = *AudioManager::Instance;
    // These two event names stand for the clips set on the game; any other name is passed on as it
    // is.
    if (soundName == "Magician_intro") return audio.PlayEffAudio(introClip, kAnimationVolume);
    if (soundName == "Magician_question") return audio.PlayEffAudio(startClip, kAnimationVolume);
    audio.PlayEffAudio(soundName, kAnimationVolume);
}

void HostedStudy::SetAnimation(const Pose& pose) const {
    Restart(Character(), pose.character);
    Restart(Prop(size_t(selectedBox())), pose.prop);
}

void HostedStudy::Success() {
    SetAnimation(poses_.right);
    PlayThen(okClip, kVerdictVolume, Bind(&HostedStudy::AfterSuccess));
    // The solution appears as the clip starts; only AfterSuccess waits for its end.
    ShowSolution();
}

void HostedStudy::Fail() {
    SetAnimation(poses_.wrong);
    PlayThen(noClip, kVerdictVolume, Bind(&HostedStudy::Unlock));
}

void HostedStudy::EndGame() {
    Character().Play("ending");
    StudyManager::EndGame();
}

}  // namespace pemby::Olympics
