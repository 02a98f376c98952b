// The feeding quiz's buttons, and its fitting to the screen.
#pragma once

#include "kit/GameState.h"
#include "platform/draw/SpriteRenderer.h"

namespace pemby::HungryRobot {

class UIManager : public Component {
public:
    Ref<SpriteRenderer> background;  ///< Optional.
    std::vector<Ref<Component>> spriteObjects;

    void OnClickPause();
    void OnClickReplay();
    void ButtonClickSound();
    void OnClickGameButton(GameObject& shadowImage);
    void OnClickGameButton();
    void OnClickExitButton();

protected:
    void Start() override;

private:
    bool isPause = false;
    GameState lastState = GameState::READY;  ///< What the pause interrupted.
};

}  // namespace pemby::HungryRobot
