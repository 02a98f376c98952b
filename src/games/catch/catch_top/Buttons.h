// What the question window and the teacher's buttons do in the frog game.
#pragma once

#include "games/catch/catch_top/GameManager.h"
#include "games/catch/catch_top/Player.h"

namespace pemby::CatchTop {

class QuizWindow : public Component {
public:
    void OnTap() {
        if (GameManager::inst->IsPlayingOrWaiting()) GameManager::inst->SayQuestion();
    }
};

class MaterialBtn : public Component {
public:
    Ref<Player> player;

    void PrevBtn() { Step(-1); }
    void ReplayBtn() { Step(0); }
    void NextBtn() { Step(1); }
    void PauseBtn() {
        GameManager& game = *GameManager::inst;
        game.SetGameState(game.gameState() == GameState::PLAY ? GameState::WAIT : GameState::PLAY);
    }

private:
    // A press counts only in PLAY, so one made while an answer is being shown does nothing. The
    // round is held between 0 and `maxRound`, and `Resume` follows only if nothing was cut off:
    // with `maxRound` 4, Next in round 4 wants 5, stays at 4 and asks nothing anew.
    void Step(int rounds) const {
        GameManager& game = *GameManager::inst;
        if (game.gameState() != GameState::PLAY) return;
        const int wanted = game.round + rounds;
        game.round = std::max(0, std::min(wanted, game.maxRound));
        if (game.round == wanted) player->Resume();
    }
};

}  // namespace pemby::CatchTop
