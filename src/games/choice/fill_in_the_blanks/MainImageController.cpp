/*
 * Judges the centre card's row after each change and decides what becomes of its letters. A right
 * word leads on after a short look, a full wrong row is cleared after the same wait, and a new
 * word or a further change cancels that clearing.
 */
#include "games/choice/fill_in_the_blanks/MainImageController.h"

#include "games/choice/fill_in_the_blanks/GameManager.h"

namespace pemby::FillInTheBlanks {

void MainImageItem::SetInfo(const Word& word) {
    // A clearing still pending from the last word would wipe letters off the new one.
    CancelInvoke(&MainImageItem::RefreshBlank);
    ShowWord(word);
    wordBlank->FitLongWord();
    quizState = GameState::PLAY;
}

bool MainImageItem::OnCheckAnswer() {
    // The row has changed, so it is no longer the wrong one that was to be cleared.
    CancelInvoke(&MainImageItem::RefreshBlank);
    if (quizState != GameState::PLAY) {
        RefreshBlank();
        quizState = GameState::PLAY;
        return false;
    }
    if (Judge()) {
        Invoke(&SpellingCard::OnClickMainItem, kLookTime);
        return true;
    }
    // With three letters in four blanks nothing happens yet.
    if (wordBlank->ReadOut().size() == wordBlank->wordBlock.size()) {
        Invoke(&MainImageItem::RefreshBlank, kLookTime);
        onMisspelled.Raise();
    }
    return false;
}

void MainImageItem::RefreshBlank() {
    for (DragDropAlphabet* letter : wordBlank->Object().AllInChildren<DragDropAlphabet>()) letter->Vanish();
}

void MainImageController::Start() {
    words = GameManager::instance->wordInfo;
}

void MainImageController::DrawCards() {
    beforeWordItem().SetInfo(WordAt(-1));
    nowWordItem().SetInfo(WordAt(0));
    nextWordItem().SetInfo(WordAt(1));
}

}  // namespace pemby::FillInTheBlanks
