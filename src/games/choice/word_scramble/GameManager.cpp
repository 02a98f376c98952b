/*
 * Loads the words for the chosen variant, and passes the refresh and arrow buttons on to the
 * practice carousel, the round counter or the word strip.
 */
#include "games/choice/word_scramble/GameManager.h"

#include "games/choice/word_scramble/MainImageController.h"
#include "games/choice/word_scramble/QuizManager.h"
#include "kit/AudioManager.h"
#include "kit/Instance.h"
#include "kit/Utils.h"

namespace pemby::WordScramble {

using enum GameManager::GameType;

void GameManager::OnCreate() {
    instance = this;
    const std::string& file = Instance::instance->jsonFileName;
    // Without a file the word list stays empty, but `instance` is set by then.
    if (file.empty()) return;
    wordInfo = Utils::LoadFromJSON(file, "word");
    // gameType has to be set by now, or INITIAL and ENDBLANK get no letters to offer.
    if (gameType == INITIAL || gameType == ENDBLANK) phonicsInfo = Utils::LoadFromJSON(file, "phonics");
    Utils::DifferRandom(wordInfo);
}

void UIManager::OnClickRefreshButton() {
    AudioManager::Instance->PlayEffAudio("ButtonSound", 1);
    const GameManager& game = *GameManager::instance;
    if (game.gameType == ALL) {
        // Drops a SettingFinish left from the last deal, which would switch the grid off too soon
        // in the new one.
        game.mainImageController->CancelInvoke();
        game.mainImageController->SetMainInfo(Choice::Carousel::kKeepIndex);
    } else if (game.gameType == RANDOM_ALL) {
        game.quizManager->count->SetCount(Count::minCount());
    }
}

void UIManager::ArrowButtonClick(bool isClick) {
    GameManager::instance->wordListUI->ArrowButtonClick(isClick);
}

}  // namespace pemby::WordScramble
