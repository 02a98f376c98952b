/*
 * Pages through the chosen letter's words, or a review's, beside a title card. SetMainInfo takes
 * over the current list and redraws; after that and after each page turn, Speak plays the title or
 * the centre word.
 */
#include "games/choice/flash_card_phonics/MainImageController.h"

#include "games/choice/flash_card_phonics/GameManager.h"
#include "kit/AudioManager.h"
#include "kit/widgets/WordCard.h"

namespace pemby::FlashCardPhonics {
namespace {

/// By study type. A negative place counts from the end.
constexpr std::array<std::optional<int>, 5> kRedLetter{0, 1, -1, std::nullopt, std::nullopt};

/// In a review, the letter that goes with the word at `index`.
Word LetterOf(int index) {
    const Words& letters = GameManager::instance->wordLetters;
    // A place past the end gives an empty word.
    return index < std::ssize(letters) ? letters[size_t(index)] : Word();
}

}  // namespace

void TitleImageItem::SetInfo(const Word& word) {
    wordItem = word;
    wordImage->sprite = word.image;
}

void TitleImageItem::OnClickTitleItem() {
    AudioManager::Instance->PlayEffAudio(wordItem.audio, 1);
}

void MainImageItem::SetInfo(const Word& word) {
    TitleImageItem::SetInfo(word);
    // On "cat", MIDDLE reddens the "a" and END the "t". MIX and REVIEW redden nothing, and the
    // name is then escaped so that it is not read as markup.
    const std::optional<int> red = kRedLetter.at(size_t(GameManager::instance->studyType));
    wordText->text = red ? WordText::RedLetter(word.name, *red) : Text::Escape(word.name);
}

void MainImageController::Start() {
    // Place 0 of a letter's list is the title card's word, while a review's list has no such
    // entry.
    wordIndex = firstIndex = GameManager::instance->IsReview() ? 0 : 1;
    words = GameManager::instance->wordInfo;
}

void MainImageController::PageChange(MoveDirection direction) {
    Carousel::PageChange(direction);
    Speak(true);
}

void MainImageController::SetMainInfo(bool playSound) {
    // ChooseLetter may have replaced the list since the last copy.
    words = GameManager::instance->wordInfo;
    // A letter's title word is paged to only where its list has no other.
    firstIndex = GameManager::instance->IsReview() || words.size() < 2 ? 0 : 1;
    Carousel::SetMainInfo(kKeepIndex);
    Speak(playSound);
}

void MainImageController::DrawCards() {
    titleItem->SetInfo(GameManager::instance->IsReview() ? LetterOf(wordIndex) : words.front());
    beforeWordItem().SetInfo(WordAt(-1));
    nowWordItem().SetInfo(WordAt(0));
    nextWordItem().SetInfo(WordAt(1));
}

void MainImageController::Speak(bool playSound) const {
    // Covers an empty list, which has no word to speak.
    if (wordIndex >= std::ssize(words)) return;
    if (GameManager::instance->IsReview()) {
        // A review names the letter even when `playSound` is false, and leaves the word unspoken
        // here.
        titleItem->OnClickTitleItem();
    } else if (playSound) {
        nowWordItem().OnClickMainItem();
    }
}

}  // namespace pemby::FlashCardPhonics
