/*
 * Loads the built-in word list on creation, for the carousel to copy in its start step, and turns
 * presses of the screen controls into sounds and calls on the centre card or the word list.
 */
#include "games/choice/fill_in_the_blanks/GameManager.h"

#include "kit/AudioManager.h"
#include "kit/CSV.h"

namespace pemby::FillInTheBlanks {

void GameManager::OnCreate() {
    instance = this;
    wordInfo = CSV::Load("13_FillInTheBlanks");
}

void UIManager::ButtonSound() {
    AudioManager::Instance->PlayEffAudio("ButtonSound", 1);
}

void UIManager::DestroySound() {
    AudioManager::Instance->PlayEffAudio("Game13 - Block out", 1);
}

void UIManager::OnClickRefreshButton() {
    ButtonSound();
    GameManager::instance->mainImageController->nowWordItem().RefreshBlank();
}

void UIManager::ArrowButtonClick(bool isClick) {
    GameManager::instance->wordListUI->ArrowButtonClick(isClick);
}

}  // namespace pemby::FillInTheBlanks
