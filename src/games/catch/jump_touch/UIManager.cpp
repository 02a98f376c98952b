#include "games/catch/jump_touch/UIManager.h"

#include "games/catch/jump_touch/DinoController.h"
#include "games/catch/jump_touch/GameManager.h"
#include "kit/teacher/MaterialUIManager.h"

namespace pemby::JumpTouch {

void UIManager::Start() {
    RoundCheck(GameManager::inst->quizNum);
}

void UIManager::RoundCheck(int round) const {
    if (!Prev || !Next) return;
    if (round <= 0) {
        Prev->interactable = false;
    } else if (round < GameManager::inst->WordCount() - 1) {
        Prev->interactable = Next->interactable = true;
    } else {
        Next->interactable = false;
    }
}

void UIManager::OnClickPause() {
    jumpPanel->SetActive(!IsPaused());
}

void UIManager::Step(int rounds) const {
    GameManager& game = *GameManager::inst;
    game.quizNum = std::max(0, std::min(game.quizNum + rounds, game.WordCount() - 1));
    RoundCheck(game.quizNum);
    if (game.studyType == StudyType::BLANK_PHONICS) game.BlankQuizWindowSetting(game.quizNum, true);
    // The word just caught goes with its item.
    if (game.task() == Task::TakeAll) game.quizWindow->Hide();
    game.SetGameState(GameState::PLAY);
    game.dinoController->SetIsCorrect(false);
    game.dinoController->animator->Play("run");
    game.DestroyItems();
}

}  // namespace pemby::JumpTouch
