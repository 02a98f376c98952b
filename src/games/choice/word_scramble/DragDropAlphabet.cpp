/*
 * Moves a dealt block under the finger and decides where it ends up. A drag freezes the row, and
 * Drop then sends the block into a blank through Land or back to the row through GoHome. Land
 * locks the block before it has the answer checked, by the practice card if there is a carousel
 * and by the quiz otherwise.
 */
#include "games/choice/word_scramble/DragDropAlphabet.h"

#include "games/choice/common/HeldDrop.h"
#include "games/choice/word_scramble/AlphabetController.h"
#include "games/choice/word_scramble/GameManager.h"
#include "games/choice/word_scramble/MainImageController.h"
#include "games/choice/word_scramble/QuizManager.h"
#include "kit/AudioManager.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Strings.h"

namespace pemby::WordScramble {
namespace {

constexpr float kLiftedScale = 1.2f;
constexpr float kLandingSparkle = 1.1f;
/// Seconds for which the row lines up after a drop beside the blanks, and after one on a wrong blank.
constexpr float kGridAfterMiss = 0.1f;
constexpr float kGridAfterWrong = 0.25f;

AlphabetController& Dealer() {
    return *GameManager::instance->alphabetController;
}

}  // namespace

void DragDropAlphabet::Lock(GameObject& blank) {
    blank.tag = Choice::BlankRow::kClosed;
    SetDown(blank, 1);
    Object().frame.size = blank.Size();
    // Drop matches without regard to case, so a T may land in the last blank of "Cat" and has to
    // turn into a t.
    setUpLow(Choice::IsCapital(blank.name));
    // From now on a drag that starts on it is a swipe of its card.
    using enum EventTriggerType;
    for (const EventTriggerType type : {BeginDrag, Drag, EndDrag}) Object().Get<EventTrigger>()->On(type).Clear();
}

void DragDropAlphabet::OnBeginDrag() {
    // The row may still be lining up after a deal or a miss, and would close the gap as the block
    // leaves.
    Dealer().SetGrid(false);
    Lift(kLiftedScale);
    Dealer().Say(letter());
}

void DragDropAlphabet::OnEndDrag() {
    Choice::HeldDrop::Judge(Object(), Bind(&DragDropAlphabet::Drop));
}

void DragDropAlphabet::Drop(bool madeInPause) {
    GameObject* blank = NearestBlank();
    if (!blank) {
        GoHome(kGridAfterMiss);
    } else if (ToLower(blank->name) == letter()) {
        Land(*blank);
    } else if (madeInPause) {
        // A wrong drop made in a pause goes home without the fail effects, while a right one has
        // landed above all the same.
        GoHome(kGridAfterMiss);
    } else {
        GameManager::instance->quizManager->OnWrongLetter();
        Effects::Wiggle(*blank);
        GoHome(kGridAfterWrong);
    }
}

void DragDropAlphabet::OnPointerClick() {
    Dealer().Say(letter());
}

void DragDropAlphabet::Land(GameObject& blank) {
    Glide([&] { Lock(blank); });
    Effects::Sparkle(blank, {}, kLandingSparkle);
    AudioManager::Instance->PlayEffAudio(blockIn, 1);
    const GameManager& game = *GameManager::instance;
    if (game.mainImageController) {
        game.mainImageController->nowWordItem().OnCheckAnswer();
    } else {
        game.quizManager->OnCheckAnswer();
    }
}

void DragDropAlphabet::GoHome(float gridTime) {
    GameObject& row = *Dealer().blockParent;
    Glide([&] {
        SetDown(row, 1);
        // Fewer blocks may be left than were dealt: one dealt at 7 goes to 5 when the row has six
        // children, itself included.
        Object().SetSiblingIndex(std::min(index, row.ChildCount() - 1));
    });
    // Taken once the block is back in the row, so that it is listed too. Each block is then put
    // back where it was, and glides to the place that the grid gave it.
    std::vector<std::pair<LetterBlock*, Vec2>> before;
    for (LetterBlock* block : row.AllInChildren<LetterBlock>())
        before.emplace_back(block, block->Object().localPosition);
    Dealer().SetGrid(true);
    for (const auto& [block, from] : before) {
        GameObject& object = block->Object();
        const Vec2 to = std::exchange(object.localPosition, from);
        block->Glide([&] { object.localPosition = to; });
    }
    // Its own timer: the app's pending call may be the success step or the ending.
    Invoke([] { Dealer().SetGrid(false); }, gridTime);
}

}  // namespace pemby::WordScramble
