/*
 * Links the keeper and the two buttons to the manager. The end of the intro, timed or signalled by
 * the animator, opens the first round; the OK button has the pen judged and lets the keeper cheer
 * or shake it off.
 */
#include "games/catch/collect/Player.h"

#include "games/catch/collect/GameManager.h"
#include "platform/core/Log.h"
#include "platform/motion/Tween.h"

namespace pemby::Collect {
namespace {

// Seconds.
constexpr float kShortIntroTime = 0.5f;
constexpr float kPressTime = 0.1f;
constexpr float kReleaseTime = 0.05f;

constexpr float kPressedScale = 0.9f;

}  // namespace

void Player::Start() {
    if (fishing) {
        Invoke(&Player::EndIntro, kShortIntroTime);
    } else {
        animator->On("EndIntro", Bind(&Player::EndIntro));
    }
}

void Player::EndIntro() {
    GameManager::inst->endIntro = true;
    GameManager::inst->ResetAll();
}

void Player::Cheer() {
    // Raised while the items are still in the pen, since the listeners go through them.
    cheered.Raise();
    GameManager::inst->ShowText();
}

void Player::Fail() {
    wrongSounds->PlayRandomSoundEffect();
    animator->SetTrigger("incorrect");
}

void Btn::OnPointerDown() {
    GameManager::inst->SayQuestion();
}

void OKbutton::OnPointerDown() {
    GameManager& game = *GameManager::inst;
    if (game.gameState() != GameState::PLAY) return;
    BtnDown();
    if (!game.CheckAnswer()) return game.player->Fail();
    // Leaving PLAY before the cheer keeps a second tap from handing in the same pen twice.
    game.SetGameState(GameState::WAIT);
    Log::Info("OK Clicked!!");
    game.player->Cheer();
}

void OKbutton::BtnDown() {
    Tweens::Scale(Object(), kPressedScale, kPressTime).OnComplete(Bind(&OKbutton::BtnUp));
}

void OKbutton::BtnUp() {
    Tweens::Scale(Object(), 1, kReleaseTime);
}

}  // namespace pemby::Collect
