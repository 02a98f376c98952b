/*
 * Loads the words, and files each letter's card under both cases so that a word's first letter
 * finds it as written; a letter listed twice keeps its first card.
 */
#include "games/choice/flash_card_basic_phonics/GameManager.h"

#include "kit/CSV.h"
#include "platform/core/Strings.h"

namespace pemby::FlashCardBasicPhonics {

void GameManager::OnCreate() {
    instance = this;
    wordInfo = CSV::Load("01-2_Flashcard_Phonics");
    for (const Word& letter : CSV::Load("01-2_Flashcard_Phonics_PhonicsList")) {
        phonicsInfo.emplace(ToUpper(letter.name), letter);
        phonicsInfo.emplace(ToLower(letter.name), letter);
    }
}

}  // namespace pemby::FlashCardBasicPhonics
