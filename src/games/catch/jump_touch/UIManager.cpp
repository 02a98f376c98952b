/*
 * Moves the game between rounds at the teacher's wish and hides the jump panel during a pause.
 * Step changes the manager's quizNum, updates the two buttons, and then brings runner, state and
 * items back to a fresh start.
 */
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
    Prev->interactable = round > 0;
    Next->interactable = round < GameManager::inst->WordCount() - 1;
}

void UIManager::OnClickPause() {
    jumpPanel->SetActive(!IsPaused());
}

void UIManager::Step(int rounds) const {
    GameManager& game = *GameManager::inst;
    // With 5 words, a step on from 4 stays at 4; an empty list gives min(1, -1) = -1, which max
    // lifts to 0.
    game.quizNum = std::max(0, std::min(game.quizNum + rounds, game.WordCount() - 1));
    RoundCheck(game.quizNum);
    if (game.studyType == StudyType::BLANK_PHONICS) game.BlankQuizWindowSetting(game.quizNum, true);
    // The word just caught goes with its item.
    if (game.task() == Task::TakeAll) game.quizWindow->Hide();
    game.dinoController->Recall();
    game.SetGameState(GameState::PLAY);
    // Removing the items also ends MakeObject's wait for the last one to draw away.
    game.DestroyItems();
}

}  // namespace pemby::JumpTouch
