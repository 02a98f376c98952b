/*
 * Leads the game from an answer to the next question by way of the frog's animation events.
 * `OnEnter` has the manager show and say the eaten word, after which `Cheer` notes the right
 * answer and starts its animation. `Resume` then ends the game or goes on to `NextQuiz`; the intro
 * and the teacher's buttons enter there too. After `Fail`, bubbles cannot be eaten until
 * `NextQuiz`.
 */
#include "games/catch/catch_top/Player.h"

#include "games/catch/catch_top/GameManager.h"
#include "kit/AudioManager.h"
#include "kit/rounds/TopBarManager.h"

namespace pemby::CatchTop {
namespace {

// Seconds.
constexpr float kIntroTime = 1.4f;
constexpr float kQuizPause = 2;

}  // namespace

void Player::OnCreate() {
    animator->On("Eat", Bind(&Player::Eat));
    animator->On("Resume", Bind(&Player::Resume));
}

void Player::Start() {
    if (!nimo) Invoke(&Player::Resume, kIntroTime);
}

void Player::OnEnter(GameObject& _catchObject) {
    GameManager& game = *GameManager::inst;
    game.quizAlphabetWindow->Hide();
    game.quizSoundWindow->Hide();
    game.ShowText(_catchObject.GetInParent<CatchObject>()->word(), game.RoundWord());
}

void Player::Cheer() {
    isCorrect = true;
    if (eatObject) eatObject->Destroy();
    animator->SetTrigger("correct");
    GameManager::inst->ResetAllWindow();
}

void Player::Fail() {
    isReadyToEat = false;
    animator->SetTrigger("incorrect");
    wrongSounds->PlayRandomSoundEffect();
    GameManager::inst->quizAlphabetWindow->Hide();
}

void Player::Eat() {
    AudioManager::Instance->PlayMultiAudio(eatSound, 1);
    // These are the picture and the text that `CatchObject::MoveToMouse` hung here.
    for (GameObject* mouthful : mouse->Children()) mouthful->Destroy();
    if (GameManager::inst->studyType == StudyType::ALPHABET_IMAGE) GameManager::inst->findObjNameChack();
}

bool Player::Reward() const {
    const GameManager& game = *GameManager::inst;
    // A study gives no candy, and is over when nothing is left to fly.
    if (game.studyType == StudyType::STUDY) return game.listShuffleWord.empty();
    return game.isMaterial ? game.round > game.maxRound : !TopBarManager::instance->GetCandy();
}

void Player::Resume() {
    GameManager& game = *GameManager::inst;
    // Clearing the flag rewards a right answer once. After a wrong answer, the intro or a
    // teacher's step it is false, and `Reward`, which may hand out a candy, is not called.
    if (std::exchange(isCorrect, false) && Reward()) {
        game.SetGameState(GameState::END);
        if (!game.isMaterial) animator->SetTrigger("end");
    } else if (game.isMaterial) {
        NextQuiz();
    } else {
        Invoke(&Player::NextQuiz, kQuizPause);
    }
}

void Player::NextQuiz() {
    GameManager& game = *GameManager::inst;
    isReadyToEat = true;
    // Clears the old windows before `SetQuizWindow` opens the new one; PLAY then lets the stream
    // send bubbles again.
    game.ResetAllWindow();
    game.SetGameState(GameState::PLAY);
    game.SetQuizWindow();
}

void Player::OnTap() {
    const GameManager& game = *GameManager::inst;
    if (game.IsPlayingOrWaiting() && game.Rules().question == Question::Letter) game.SayQuestion();
}

}  // namespace pemby::CatchTop
