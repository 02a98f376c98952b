/*
 * Turns a tap into a jump, a landing into a verdict, and a new round into a walk. The collider's
 * contacts keep the word of the tile underfoot; OnPlayerClick starts a timed move, and the word is
 * read on its arrival. currentIndex names the rest place that moves are reckoned from, so it has
 * to change with each hop between stages. A fall ends in ReposBack after a delay, unless
 * PlayerCheckPosition cancels it first.
 */
#include "games/quest/moving_jump/PlayerControl.h"

#include "games/quest/moving_jump/Course.h"
#include "games/quest/moving_jump/QuestManager.h"
#include "kit/AudioManager.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Log.h"
#include "platform/motion/Tween.h"

namespace pemby::Moving_jump {
namespace {

/// Seconds in the water.
constexpr float kFallTime = 1.5f;
constexpr float kEffectVolume = 0.5f;
/// How near its place counts as standing on it.
constexpr float kNear = 0.01f;

int Round() {
    return QuestManager::instance->Round();
}

}  // namespace

void PlayerControl::OnCreate() {
    const Ref<Collider> feet = Object().Get<Collider>();
    feet->onEnter += Bind(&PlayerControl::OnContact);
    feet->onExit += Bind(&PlayerControl::OnContactEnd);
}

void PlayerControl::OnContact(Collider& other) {
    const GameObject& tile = other.Object();
    // Tested when the contact begins: a tile that is already at or below the lowest catch is not
    // remembered.
    if (tile.tag != Course::kTileTag || tile.Position().y <= Course::kLowestCatch) return;
    _trigerAnswerWord = tile.Get<AnswerArea>()->_me;
}

void PlayerControl::OnContactEnd(Collider& other) {
    if (other.Object().tag == Course::kTileTag) _trigerAnswerWord.reset();
}

void PlayerControl::JumpTo(float x, Function onArrival) {
    PlayerJumpAni();
    Tweens::MoveX(Object(), x, Course::kJumpTime).OnComplete(std::move(onArrival));
}

void PlayerControl::OnPlayerClick() {
    if (Game().VelmoGameState != GameState::START || Time::Scale() == 0 || isWalking) return;
    Log::Info("== User PlayerClick ==");
    // Shuts out further taps during the jump, since the guard above asks for START.
    Game().VelmoGameState = GameState::WAITTING;
    JumpTo(Course::RestX(currentIndex) + Course::kJump, Bind(&PlayerControl::QuestCheckWordConfirm));
}

void PlayerControl::QuestCheckWordConfirm() {
    Log::Info("== QuestCheckWordConfirm =={}", _trigerAnswerWord.has_value());
    if (_trigerAnswerWord) {
        Game().QuestCheckWordConfirm(*_trigerAnswerWord, QuestManager::instance->Question());
    } else {
        Game().wrongSound();
    }
}

void PlayerControl::NextRoundPos() {
    Effects::Sparkle(*Object().Parent(), Object().localPosition);
    // The index moves on first, so a round change during this jump finds it already naming the
    // stage ahead.
    JumpTo(Course::RestX(++currentIndex), nullptr);
}

void PlayerControl::ReposBack() {
    Log::Info("== ReposBack ==");
    Object().SetX(Course::RestX(Round()));
    _aniplayer->Rebind();
    Effects::PopIn(*_aniplayer->Object().Parent());
    PlayerIdleAni();
}

void PlayerControl::PlayerCheckPosition() {
    // A walk that is under way looks at the round again after each hop.
    if (isWalking) return;
    Tweens::Kill(Object());
    // A fall's pending return would otherwise put the character down in the middle of the walk.
    CancelInvoke(&PlayerControl::ReposBack);
    HopTowardsRound();
}

void PlayerControl::HopTowardsRound() {
    isWalking = std::abs(Object().Position().x - Course::RestX(Round())) > kNear;
    // One stage a call, in either direction: from index 1 to round 3 the calls set 2, then 3, and
    // the call after that finds the character in place and idles.
    currentIndex += std::clamp(Round() - currentIndex, -1, 1);
    isWalking ? JumpTo(Course::RestX(currentIndex), Bind(&PlayerControl::HopTowardsRound)) : PlayerIdleAni();
}

void PlayerControl::PlayerIdleAni() {
    Log::Info("== PlayerIdleAni ==");
    if (!isWalking) _aniplayer->Play("idle");
}

void PlayerControl::PlayerJumpAni() {
    Log::Info("== PlayerJumpAni ==");
    _aniplayer->Play("jump");
    AudioManager::Instance->PlayMultiAudio(Clips::Get("effects/jump"), kEffectVolume);
}

void PlayerControl::PlayerSuccessAni() {
    Log::Info("== PlayerSuccessAni ==");
    _aniplayer->Play("success");
}

void PlayerControl::PlayerFailAni() {
    Log::Info("== PlayerFailAni ==");
    _aniplayer->Play("fail");
    AudioManager::Instance->PlayMultiAudio(Clips::Get("effects/splash"), kEffectVolume);
    Invoke(&PlayerControl::ReposBack, kFallTime);
}

}  // namespace pemby::Moving_jump
