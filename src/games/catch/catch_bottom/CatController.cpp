/*
 * Turns a press of the catch button into a right or wrong catch and then moves the game on. A fish
 * that enters the ring becomes the candidate and is judged there and then. The press leaves PLAY,
 * which freezes that verdict while the cat's animation runs. Events of the animation then call the
 * handlers that reward or refuse the catch and choose between another try, the next round and the
 * end. They share isCorrect and isEnd, so both must last until ReadyReplay has read them.
 */
#include "games/catch/catch_bottom/CatController.h"

#include "games/catch/catch_bottom/GameManager.h"
#include "kit/AudioManager.h"
#include "kit/Utils.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"

namespace pemby::CatchBottom {
namespace {

/// Seconds from a press that will miss to its sound.
constexpr float kOopsDelay = 0.5f;

bool InPlay() {
    return GameManager::inst->gameState() == GameState::PLAY;
}

}  // namespace

void CatController::OnCreate() {
    animator->On("Cheer", Bind(&CatController::Cheer));
    animator->On("Fail", Bind(&CatController::Fail));
    animator->On("ReadyReplay", Bind(&CatController::ReadyReplay));
    animator->On("CallEndIntro", Bind(&CatController::CallEndIntro));
    animator->On("ShowParticle", Bind(&CatController::ShowParticle));
}

// The verdict goes to the field and to the animator together, so the two cannot disagree. No fish
// at all counts as a wrong one.
void CatController::SetCandidate(CatchObject* item) {
    catchObject = item;
    isCorrect = item && GameManager::inst->CheckAnswer(item->word());
    animator->SetBool("isCorrect", isCorrect);
}

void CatController::OnEnter(Collider& collider) {
    Log::Info("=== PlaySound ===");
    auto* item = collider.Object().Get<CatchObject>();
    if (!item || !InPlay()) return;
    SetCandidate(item);
    catchedSprite->Object().Parent()->Get<SpriteRenderer>()->sprite = fishSprite->sprite = item->body->sprite;
    const bool lettered = item->wordText->Object().ActiveSelf();
    catchedSprite->sprite = lettered ? nullptr : item->word().image;
    catchedText->text = lettered ? item->wordText->text : "";
}

void CatController::OnExit(Collider& collider) {
    // When fish B enters before fish A has left, B is already the candidate, and A's exit must not
    // clear it.
    if (InPlay() && collider.Object().Get<CatchObject>() == catchObject.Get()) SetCandidate(nullptr);
}

void CatController::GoToCatch() {
    if (!InPlay()) return;
    animator->Play("catching");
    // Outside PLAY the ring ignores fish and the button ignores presses, so the candidate of this
    // moment stays until the catch is over.
    GameManager::inst->SetGameState(GameState::WAIT);
    if (!isCorrect) Utils::Invoke(Bind([this] { AudioManager::Instance->PlayEffAudio(oopsClip, 1); }), kOopsDelay);
}

void CatController::Cheer() {
    GameManager::inst->SetGameState(GameState::WAIT);
    isEnd = TopBarManager::instance->GetCandy();
    if (!catchObject) return;
    GameManager::inst->ShowText(catchObject->word());
    // Comes last, since ShowText is still given this fish's word.
    catchObject->Object().Destroy();
}

void CatController::Fail() {
    isCorrect = false;
    // With isCorrect false as well, ReadyReplay goes on to ask the same round again, except in
    // STUDY.
    isEnd = true;
    GameManager::inst->SetGameState(GameState::WAIT);
    wrongSounds->PlayRandomSoundEffect();
}

void CatController::ClearWater() {
    for (CatchObject* item : GameManager::inst->Object().AllInChildren<CatchObject>()) item->Object().DestroyNow();
    SetCandidate(nullptr);
    catchedSprite->sprite = nullptr;
}

void CatController::ReadyReplay() {
    GameManager& game = *GameManager::inst;
    // Read before ClearWater, which resets isCorrect through SetCandidate.
    const bool caught = isCorrect;
    ClearWater();
    if (game.studyType == StudyType::STUDY) {
        game.SetGameState(GameState::PLAY);
    } else if (!isEnd || (caught && game.count->IsMax())) {
        // Candies are left over after the last round when a teacher has skipped some.
        game.SetGameState(GameState::END);
    } else if (caught) {
        // Leads to ResetGame, which asks the next question and sets PLAY itself.
        game.count->NextCount();
    } else if (game.SetQuizWindow()) {
        // Skipped after a false SetQuizWindow, because that round has already been handed on to be
        // passed over.
        game.SetGameState(GameState::PLAY);
    }
}

void CatController::ResetGame(int /*round*/) {
    // A teacher may step in the middle of a catch, which must not go on into the new round.
    Utils::Invoke(nullptr, 0);
    animator->Play("throwing");
    ClearWater();
    if (GameManager::inst->SetQuizWindow()) GameManager::inst->SetGameState(GameState::PLAY);
}

void CatController::CallEndIntro() {
    GameManager::inst->EndIntro();
}

void CatController::ShowParticle() {
    particle->Play("on");
}

void CatchArea::OnCreate() {
    Collider& collider = *Object().Get<Collider>();
    collider.onEnter += catController->Bind(&CatController::OnEnter);
    collider.onExit += catController->Bind(&CatController::OnExit);
}

void CatchArea::MoveStart() {
    if (areaAnimator) areaAnimator->Play("on");
}

void CatchArea::MoveStop() {
    if (areaAnimator) areaAnimator->Play("off");
}

}  // namespace pemby::CatchBottom
