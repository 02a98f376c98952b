/*
 * Gives a puff its word and handles the tap on it: a right answer halts play, updates the window
 * and removes the puff, while a wrong one is passed on to the manager.
 */
#include "games/catch/exhaust_fumes/SmokeObject.h"

#include "games/catch/exhaust_fumes/GameManager.h"
#include "games/catch/exhaust_fumes/QuizObject.h"
#include "kit/widgets/Effects.h"
#include "platform/motion/Tween.h"

namespace pemby::ExhaustFumes {
namespace {

/// Seconds, each way.
constexpr float kTintTime = 0.3f;
constexpr Color kGrey{0.6f, 0.6f, 0.65f};

}  // namespace

void SmokeObject::SetWord(const Word& word) {
    Carry(word, word.name);
    // A letter that a round deals has no picture.
    SetLetterMode(GameManager::inst->VelmoGameCategory == GameCategory::Pic_To_Letter || !word.image);
}

void SmokeObject::Touched() {
    GameManager& game = *GameManager::inst;
    if (game.gameState() != GameState::PLAY) return Catch::Say(word());
    if (!game.CheckAnswer(word())) {
        game.wrongEffect->PlayRandomSoundEffect();
        return game.False();
    }
    // Comes first: from here on other puffs only say their words when tapped, and the window no
    // longer shows the speaker in place of the picture.
    game.SetGameState(GameState::WAIT);
    game.quizWindow->SetWord(word());
    // ShowText is bound to the manager and not to this puff, which is destroyed below before the
    // sound has ended.
    game.isMaterial ? game.correctEffect->PlayRandomSoundEffect(game.Bind(&GameManager::ShowText)) : game.ShowText();
    game.player->SetTrigger("correct");
    Effects::Sparkle(Object());
    DestroySelf();
}

void SmokeObject::Incorrect() {
    Tweens::Tint(*smokeSprite, kGrey, kTintTime);
    Invoke(&SmokeObject::EndIncorrect, kTintTime);
}

void SmokeObject::EndIncorrect() {
    Tweens::Tint(*smokeSprite, Palette::kWhite, kTintTime);
}

}  // namespace pemby::ExhaustFumes
