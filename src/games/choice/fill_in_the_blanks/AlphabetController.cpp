#include "games/choice/fill_in_the_blanks/AlphabetController.h"

#include "games/choice/common/HeldDrop.h"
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
    // A placed letter, and not a copy that the teacher's pause left lying beside the blanks.
    outOfBlank_ = Object().Parent()->tag == Choice::BlankRow::kOpen;
    dragged_ = isKey ? keyboard.MakeBlock(keyboard.Object(), VisibleFace()).Object().Get<DragDropAlphabet>() : this;
    dragged_->Lift(kLetterScale);
    keyboard.Say(letter());
}

void DragDropAlphabet::OnDrag(Vec2 pointer) {
    dragged_->Object().SetPosition(pointer);
}

void DragDropAlphabet::OnEndDrag() {
    // By the time that a drop in the pause is judged, a key may have handed out another copy.
    Choice::HeldDrop::Judge(dragged_->Object(), Bind([this, dropped = dragged_, outOfBlank = outOfBlank_](bool) {
                                Drop(*dropped, outOfBlank);
                            }));
}

void DragDropAlphabet::Drop(DragDropAlphabet& dropped, bool outOfBlank) {
    if (GameObject* blank = dropped.NearestBlank()) {
        if (auto* replaced = blank->GetInChildren<LetterBlock>()) replaced->Object().DestroyNow();
        dropped.Glide([&] { dropped.SetDown(*blank, kLetterScale); });
        AudioManager::Instance->PlayEffAudio("Game13 - Block on the target", 1);
    } else {
        dropped.Vanish();
        if (!outOfBlank) return;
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
