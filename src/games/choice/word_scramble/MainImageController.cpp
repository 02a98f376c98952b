/*
 * Runs the practice carousel, where the middle card is the one to spell. DrawCards sets up that
 * card and its two neighbours, deals blocks for the middle word and freezes the row after the
 * settling time. From then on the card judges each letter that lands, and a solved word leads to
 * the success step after a short look.
 */
#include "games/choice/word_scramble/MainImageController.h"

#include "games/choice/word_scramble/AlphabetController.h"
#include "games/choice/word_scramble/GameManager.h"
#include "kit/Utils.h"

namespace pemby::WordScramble {

std::vector<int> MainImageItem::SetInfo(const Word& word, bool setExample) {
    constexpr size_t kMostBlanks = 5;
    const AlphabetController& dealer = *GameManager::instance->alphabetController;
    std::vector<int> indexes = ShowWord(word);
    wordBlank->FitLongWord();
    dealer.PreFillStrangers(wordBlank->wordBlock);
    if (!setExample || indexes.size() <= kMostBlanks) return indexes;
    Utils::DifferRandom(indexes);
    // Of seven positions, two are filled here. The five before them in the list stay open, so the
    // deal gets the blanks first.
    for (const int position : std::span(indexes).subspan(kMostBlanks))
        dealer.PreFill(*wordBlank->wordBlock[size_t(position)]);
    return indexes;
}

bool MainImageItem::OnCheckAnswer() {
    if (quizState != GameState::PLAY) {
        // A letter that lands outside PLAY is not judged: the same word is set up again.
        GameManager::instance->mainImageController->SetMainInfo(Choice::Carousel::kKeepIndex);
        quizState = GameState::PLAY;
        return false;
    }
    if (!Judge()) return false;
    Invoke(&SpellingCard::OnClickMainItem, kLookTime);
    return true;
}

void MainImageController::Start() {
    words = GameManager::instance->wordInfo;
}

void MainImageController::DrawCards() {
    beforeWordItem().SetInfo(WordAt(-1), false);
    // SetInfo is an argument, so it has run before the deal starts and gives it the order of
    // positions.
    GameManager::instance->alphabetController->SetScramble(WordAt(0).name, nowWordItem().SetInfo(WordAt(0), true));
    nextWordItem().SetInfo(WordAt(1), false);
    Invoke(&MainImageController::SettingFinish, AlphabetController::kSettleTime);
}

void MainImageController::SettingFinish() {
    GameManager::instance->alphabetController->SetGrid(false);
    nowWordItem().quizState = GameState::PLAY;
}

}  // namespace pemby::WordScramble
