/*
 * Shows each word on two pages, first its picture and then its text. `DrawCards` flips `isImage`
 * when it is done, so between draws the flag holds the kind of page that comes next, and
 * `PageChange` relies on that.
 */
#include "games/choice/flashcard_basic/MainImageController.h"

#include "games/choice/flashcard_basic/GameManager.h"
#include "kit/AudioManager.h"
#include "platform/core/Log.h"

namespace pemby::FlashcardBasic {

void MainImageItem::SetInfo(const Word& word, bool onlyImage) {
    wordItem = word;
    wordImage->sprite = wordTextImage->sprite = word.image;
    wordText->text = Text::Escape(word.name);
    wordImage->Object().SetActive(onlyImage);
    wordTextImage->Object().SetActive(!onlyImage);
}

void MainImageItem::OnClickMainItem() {
    AudioManager::Instance->PlayEffAudio(wordItem.audio, 1);
}

void MainImageController::Start() {
    words = GameManager::instance->wordInfo;
}

void MainImageController::PageChange(MoveDirection direction) {
    const bool forward = direction == MoveDirection::Right;
    if (forward || direction == MoveDirection::Left) {
        // The word changes on the way forward to a picture page, and on the way back to a text page.
        if (forward == isImage) MoveCards(direction);
        Log::Info("{} {} {}", isImage ? "image" : "text", forward ? "Right" : "Left", wordIndex);
    }
    // Past either end the index is put back and the kind flipped, so the page that was showing is
    // kept.
    if (wordIndex < 0 || wordIndex >= std::ssize(words)) {
        wordIndex = wordIndex < 0 ? 0 : int(words.size()) - 1;
        isImage = !isImage;
    }
    Recentre();
}

void MainImageController::JumpTo(int index) {
    isImage = true;
    SetMainInfo(index);
}

void MainImageController::DrawCards() {
    const bool firstPage = isImage && wordIndex == 0;
    const bool lastPage = !isImage && wordIndex == std::ssize(words) - 1;
    // Neighbours are of the other kind: the picture page of word 2 lies between the text of word 1
    // and the text of word 2.
    beforeWordItem().SetInfo(firstPage ? Word() : WordAt(isImage ? -1 : 0), !isImage);
    nowWordItem().SetInfo(WordAt(0), isImage);
    nextWordItem().SetInfo(lastPage ? Word() : WordAt(isImage ? 0 : 1), !isImage);
    Prev->interactable = !firstPage;
    Next->interactable = !lastPage;
    isImage = !isImage;
}

}  // namespace pemby::FlashcardBasic
