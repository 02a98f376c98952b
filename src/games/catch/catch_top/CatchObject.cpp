/*
 * Takes a bubble from the tap to the frog's mouth, and removes bubbles that reach the end of the
 * lane. In play the manager judges the tapped word: a wrong one goes to the frog's `Fail`, a right
 * one pops the bubble and sends its picture and text to the mouth, where `Player::OnEnter` takes
 * over. Animator events start the steps after the pop, or delays where there is no animator. In
 * WAIT a tap replays the word or its letter instead.
 */
#include "games/catch/catch_top/CatchObject.h"

#include "games/catch/catch_top/GameManager.h"
#include "games/catch/catch_top/Player.h"
#include "kit/AudioManager.h"
#include "kit/teacher/MaterialUIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/motion/Tween.h"
#include "platform/physics/Collider.h"

namespace pemby::CatchTop {
namespace {

// Seconds.
constexpr float kBurstTime = 0.3f;
constexpr float kRestTime = 1.5f;
constexpr float kFlightTime = 0.5f;

constexpr float kMouthfulScale = 0.7f;

}  // namespace

void CatchObject::OnCreate() {
    if (!animator) return;
    animator->On("MoveToMouse", Bind(&CatchObject::MoveToMouse));
    animator->On("ActiveFalseBubble", Bind(&CatchObject::ActiveFalseBubble));
}

void CatchObject::SetWord(Word word) {
    // Read before the word is moved away in the next step.
    const std::string letter = ToLower(LetterAt(word.name, MiddleNum));
    Carry(std::move(word), letter);
    if (catchSprites.size() > 1) bubble->Get<SpriteRenderer>()->sprite = Random::Pick(catchSprites);
}

void CatchObject::OnTap() {
    const GameState state = GameManager::inst->gameState();
    if (state == GameState::READY || state == GameState::PLAY) {
        if (playerScript->isReadyToEat) touch();
    } else if (state == GameState::WAIT || IsPaused()) {
        Replay();
    }
}

void CatchObject::Replay() const {
    switch (GameManager::inst->studyType) {
        case StudyType::BLANK_ALPHABET:
            return AudioManager::Instance->PlayEffAudio("p_" + Catch::FirstLetter(word().name), 1);
        case StudyType::BLANK_ALPHABET_M: return Log::Info("BLANK_ALPHABET_M");
        case StudyType::BLANK_ALPHABET_E: return;
        default: return Catch::Say(word());
    }
}

void CatchObject::touch() {
    Log::Info("{} touch! ", word().name);
    // Half speed or less counts as stopped. Leaving before `CheckAnswer` keeps the name that it
    // stores unchanged.
    if (Time::Scale() <= 0.5f) return;
    Log::Info("{}", word().name);
    GameManager::inst->CheckAnswer(word()) ? Pop() : playerScript->Fail();
}

void CatchObject::Pop() {
    AudioManager::Instance->PlayEffAudio(eatSound, 1);
    // WAIT keeps further taps from being judged and the stream from sending bubbles, until
    // `Player::NextQuiz` sets PLAY.
    GameManager::inst->SetGameState(GameState::WAIT);
    // The word may hang on the bubble, which is hidden next and would take the word with it.
    wordObject->SetParent(Object());
    for (const Ref<GameObject>& piece : {bubble, bugWingL, bugWingR}) {
        if (piece) piece->SetActive(false);
    }
    if (particle) Object().Instantiate(particle).SetPosition(wordObject->Position());
    if (animator) return animator->SetTrigger("pop");
    // The word sets off after 0.3 s and flies for 0.5 s, so `OnEnterToPlayer` runs 0.8 s after the
    // pop.
    Invoke(&CatchObject::MoveToMouse, kBurstTime);
    Invoke(&CatchObject::ActiveFalseBubble, kRestTime);
}

void CatchObject::MoveToMouse() {
    playerScript->animator->Play("gape");
    for (GameObject* piece : {&wordSprite->Object(), &wordText->Object()}) {
        // As children of the mouth the pieces outlive the bubble, and `Player::Eat` finds them
        // there to destroy them.
        piece->SetParent(*mouse);
        Tweens::LocalMove(*piece, {}, kFlightTime);
        Tweens::Scale(*piece, piece->localScale * kMouthfulScale, kFlightTime);
    }
    Invoke(&CatchObject::OnEnterToPlayer, kFlightTime);
}

void CatchObject::OnEnterToPlayer() {
    playerScript->OnEnter(Object());
    playerScript->eatObject = Object();
}

void CatchObject::ActiveFalseBubble() {
    if (animator) animator->SetEnabled(false);
}

void DestroyZone::OnCreate() {
    Object().Get<Collider>()->onEnter += Bind([](Collider& other) {
        const auto* bubble = other.Object().Get<CatchObject>();
        if (!bubble) return;
        if (bubble->isLastObject) {
            Log::Info(" GAME END !!");
            GameManager::inst->SetGameState(GameState::END);
        }
        other.Object().Destroy();
    });
}

}  // namespace pemby::CatchTop
