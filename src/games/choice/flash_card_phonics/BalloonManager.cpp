/*
 * Moves a balloon's panel with the pointer and takes it away after a pop. A press stores the
 * pointer's position, from which the drags measure; a click starts the pop animation, and its
 * "FullyPop" event hides both objects.
 */
#include "games/choice/flash_card_phonics/BalloonManager.h"

#include "kit/AudioManager.h"
#include "platform/motion/Animator.h"

namespace pemby::FlashCardPhonics {

void BalloonManager::OnCreate() {
    OnPointer(*balloon, EventTriggerType::PointerDown, Bind(&BalloonManager::OnPress));
    // On another object than the press, so that letting go after a drag is no click.
    OnPointer(*balloonPanel, EventTriggerType::Drag, Bind(&BalloonManager::OnDrag));
    balloon->GetInChildren<Animator>()->On("FullyPop", Bind(&BalloonManager::FullyPop));
}

void BalloonManager::OnDrag(const PointerEventData& pointer) {
    // Moves by the step since the last event, so the balloon keeps its distance from the finger:
    // from 2 to 5 adds 3.
    balloonPanel->SetPosition(balloonPanel->Position() + pointer.world - std::exchange(lastPosition, pointer.world));
}

void BalloonManager::OnClickBalloon() {
    balloon->GetInChildren<Animator>()->SetBool("pop", true);
    AudioManager::Instance->PlayEffAudio(popSound, 1);
}

void BalloonManager::FullyPop() {
    balloonPanel->SetActive(false);
    balloon->SetActive(false);
}

void BalloonManager::ShowReplay(bool show) const {
    if (Button* replay = navigation->GetButton("Replay")) replay->Object().SetActive(show);
}

}  // namespace pemby::FlashCardPhonics
