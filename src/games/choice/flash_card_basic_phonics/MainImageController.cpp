/*
 * Lets a picture be heard on one tap and turned over on two. SetInfo fills a card and hides its
 * answer, OnClickMainItem hands the taps over to be told apart, and Reveal switches between the
 * two states.
 */
#include "games/choice/flash_card_basic_phonics/MainImageController.h"

#include "games/choice/flash_card_basic_phonics/GameManager.h"
#include "kit/AudioManager.h"
#include "kit/Utils.h"
#include "kit/widgets/WordCard.h"
#include "platform/core/Strings.h"

namespace pemby::FlashCardBasicPhonics {
namespace {

constexpr float kDoubleTapTime = 0.3f;

}  // namespace

void MainImageItem::OnCreate() {
    // Read before Reveal(false) moves the picture to the middle, as the place is kept nowhere else
    // in the card.
    showPosition = wordImage->Object().localPosition;
    Reveal(false);
}

void MainImageItem::SetInfo(const Word& word) {
    wordItem = word;
    wordImage->sprite = word.image;
    wordText->text = WordText::RedLetter(word.name, 0);
    // Every word's first letter needs a card in the list, since at() throws on a missing key.
    const Word& letter = GameManager::instance->phonicsInfo.at(LetterAt(word.name, 0));
    phonicsImage->sprite = letter.image;
    phonicsClip = letter.audio;
    Reveal(false);
}

void MainImageItem::OnClickMainItem() {
    Utils::ClickStart(kDoubleTapTime, Bind(&MainImageItem::OneClick), Bind(&MainImageItem::TwoClick));
}

void MainImageItem::OneClick() {
    AudioManager::Instance->PlayEffAudio(wordItem.audio, 1);
}

void MainImageItem::TwoClick() {
    AudioManager::Instance->PlayEffAudio(flipSound, 1);
    Reveal(!isShow);
    // isShow has the new state by now, so hiding the answer again raises nothing.
    if (isShow) onReveal.Raise();
}

void MainImageItem::OnPhonicsClick() {
    AudioManager::Instance->PlayEffAudio(phonicsClip, 1);
}

void MainImageItem::Reveal(bool show) {
    isShow = show;
    phonicsImage->Object().SetActive(show);
    wordText->Object().SetActive(show);
    wordImage->Object().localPosition = show ? showPosition : Vec2{};
}

void MainImageController::Start() {
    words = GameManager::instance->wordInfo;
}

void MainImageController::DrawCards() {
    beforeWordItem().SetInfo(WordAt(-1));
    nowWordItem().SetInfo(WordAt(0));
    nextWordItem().SetInfo(WordAt(1));
}

}  // namespace pemby::FlashCardBasicPhonics
