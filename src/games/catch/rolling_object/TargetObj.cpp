/*
 * Decides what a contact between the walker and a seat means. An armed seat reacts once: an
 * obstacle or a wrong word fails the walk, and the accepted word answers the round. `SetArmed`
 * then has to arm it again.
 */
#include "games/catch/rolling_object/TargetObj.h"

#include "games/catch/rolling_object/GameManager.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Log.h"

namespace pemby::RollingObject {
namespace {

/// Seconds after which an obstacle sets the stage back a second time.
constexpr float kObstaclePause = 2;

}  // namespace

void TargetObj::setWord(Word w) {
    RunnerTarget::setWord(std::move(w));
    // This follows the base call because arming looks at the word's name.
    SetArmed(true);
    Effects::PopIn(wordSprite->Object());
}

void TargetObj::removeWord() {
    // The override above would arm an obstacle again and pop the empty picture in.
    RunnerTarget::setWord({});
    SetArmed(false);
}

void TargetObj::SetArmed(bool armed) {
    isChack = armed && (IsObstacle() || !word.name.empty());
    CancelInvoke();
}

void TargetObj::OnContact(const std::string& other) {
    if (!isChack || other != Catch::kCharacter) return;
    IsObstacle() ? HitObstacle() : HitWord();
    // `SetArmed(false)` would not do here, as it would cancel the `reAni` that `HitObstacle` has
    // just scheduled.
    isChack = false;
}

void TargetObj::HitObstacle() {
    Log::Info("예문 장애물 입니다.");
    GameManager::inst->chackAni(false);
    Invoke(&TargetObj::reAni, kObstaclePause);
    GameManager::inst->wrongSoundEffect->PlayRandomSoundEffect();
}

void TargetObj::HitWord() {
    GameManager& game = *GameManager::inst;
    Log::Info("hit : {}  /  {}", word.name, game.QuestionText());
    if (!game.Accepts(word.name)) return game.KnockOut();
    Effects::Sparkle(Object());
    game.correctSoundEffect->PlayRandomSoundEffect();
    game.chackAni(true);
}

void TargetObj::reAni() {
    GameManager::inst->Wrong();
}

void TargetObj::playWordSound() {
    if (GameManager::inst->gameState() != GameState::REVIEW) Catch::Say(word);
}

}  // namespace pemby::RollingObject
