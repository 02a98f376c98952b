/*
 * Connects the buttons to the quiz and the device. Pausing swaps the manager's state for `REVIEW`
 * and back, and replay goes through the counter, while the other buttons leave the game.
 */
#include "games/choice/hungry_robot/UIManager.h"

#include "games/choice/hungry_robot/GameManager.h"
#include "kit/AudioManager.h"
#include "kit/SceneNames.h"
#include "kit/Utils.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"

namespace pemby::HungryRobot {

void UIManager::Start() {
    if (background) Utils::FullscreenSprite(*background);
    Utils::PositionChangeByRatio(spriteObjects);
    Utils::SizeChangeByRatio(spriteObjects);
}

void UIManager::OnClickPause() {
    // A reference, so the assignments below change the manager's own state.
    GameState& state = GameManager::instance->gameState;
    if (isPause) {
        state = lastState;
    } else {
        // Keeps the interrupted state for the second press: a pause during `WAIT` shows `REVIEW`,
        // then returns to `WAIT`.
        lastState = std::exchange(state, GameState::REVIEW);
    }
    isPause = !isPause;
}

// By way of the counter, which also calls the boxes home and cancels a verdict that is still to come.
void UIManager::OnClickReplay() {
    GameManager::instance->count->ReplayCount();
}

void UIManager::ButtonClickSound() {
    AudioManager::Instance->PlayEffAudio("ButtonSound", 1);
}

void UIManager::OnClickGameButton(GameObject& shadowImage) {
    shadowImage.SetActive(true);
    OnClickGameButton();
}

void UIManager::OnClickGameButton() {
    Scenes::Load(SceneNames::kGameMenu);
}

void UIManager::OnClickExitButton() {
    Device::Current().Quit();
}

}  // namespace pemby::HungryRobot
