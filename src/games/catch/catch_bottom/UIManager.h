// What the teacher's pause does to the fishing game.
#pragma once

#include "games/catch/catch_bottom/GameManager.h"
#include "kit/teacher/MaterialUIManager.h"

namespace pemby::CatchBottom {

class UIManager : public Component {
public:
    Ref<GameObject> jumpPanel;  ///< Holds the catch button.

    /// To be called after the time scale has changed.
    void OnClickPause() {
        GameManager& game = *GameManager::inst;
        if (IsPaused()) lastState = game.gameState();
        game.SetGameState(IsPaused() ? GameState::WAIT : lastState);
        jumpPanel->SetActive(!IsPaused());
    }

private:
    GameState lastState = GameState::READY;
};

}  // namespace pemby::CatchBottom
