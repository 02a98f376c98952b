#include "games/choice/fill_in_the_blanks/AlphabetController.h"

#include "games/choice/fill_in_the_blanks/GameManager.h"
#include "kit/AudioManager.h"
#include "platform/motion/Tween.h"

namespace pemby::FillInTheBlanks {
namespace {

/// Of a letter that has left the keyboard, in the hand and in a blank.
constexpr float kLetterScale = 1.3f;
constexpr float kVanishTime = 0.25f;

}  // namespace

void DragDropAlphabet::Vanish() {
    Object().takesPointer = false;
    Tweens::Scale(Object(), 0, kVanishTime).SetEase(Ease::InBack);
    Object().Destroy(kVanishTime);
}

void DragDropAlphabet::OnBeginDrag() {
    const AlphabetController& keyboard = *GameManager::instance->alphabetController;
    const bool isKey = Object().Parent() == &keyboard.Object();
    dragged_ = isKey ? keyboard.MakeBlock(keyboard.Object(), VisibleFace()).Object().Get<DragDropAlphabet>() : this;
    dragged_->Lift(kLetterScale);
    keyboard.Say(letter());
}

void DragDropAlphabet::OnDrag(Vec2 pointer) {
    dragged_->Object().SetPosition(pointer);
}

void DragDropAlphabet::OnEndDrag() {
    if (GameObject* blank = dragged_->NearestBlank()) {
        if (auto* replaced = blank->GetInChildren<LetterBlock>()) replaced->Object().DestroyNow();
        dragged_->Glide([&] { dragged_->SetDown(*blank, kLetterScale); });
        AudioManager::Instance->PlayEffAudio("Game13 - Block on the target", 1);
    } else {
        dragged_->Vanish();
        if (dragged_.Get() != this) return;
        UIManager::DestroySound();
    }
    GameManager::instance->mainImageController->nowWordItem().OnCheckAnswer();
}

void DragDropAlphabet::OnPointerClick() {
    GameManager::instance->alphabetController->Say(letter());
}

void AlphabetController::Start() {
    for (Choice::LetterBlock* key : Object().AllInChildren<Choice::LetterBlock>()) keys.emplace_back(key);
    UpperChange(false);
}

void AlphabetController::UpperKeyClick() {
    UIManager::ButtonSound();
    if (Button* button = navigationButtonManager->GetButton(isUpper ? "Upper" : "Lower"))
        button->image->sprite = isUpper ? lowerBtnImage : upperBtnImage;
    UpperChange(isUpper);
    isUpper = !isUpper;
}

}  // namespace pemby::FillInTheBlanks
