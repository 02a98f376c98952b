#include "games/catch/tap_raising/TargetObj.h"

#include "games/catch/tap_raising/GameManager.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace pemby::TapRaising {
namespace {

/// The heights at which things fly are the whole numbers between these, both included.
constexpr int kLowestLane = -3;
constexpr int kHighestLane = 0;
/// Seconds from touching an obstacle to the new stream.
constexpr float kObstaclePause = 2;

}  // namespace

void TargetObj::Start() {
    Object().SetPosition({kEntryX, float(Random::Range(kLowestLane, kHighestLane + 1))});
    velocity = {GameManager::inst->targetSpeed, 0};
    if (!bgSprites.empty()) background->sprite = bgSprites[size_t(Random::Range(0, int(bgSprites.size()) - 1))];
}

void TargetObj::MoveStop() const {
    Log::Info("MoveStop 입니다.");
    RunnerTarget::MoveStop();
}

void TargetObj::OnContact(const std::string& other) {
    if (other == Catch::kEndZone) GameManager::inst->objListDispose(Object());
    if (other == Catch::kCharacter) objtype == Catch::ObjType::Obstacle ? HitObstacle() : HitBox();
}

void TargetObj::HitObstacle() {
    Log::Info("장애물 입니다.");
    GameManager::inst->chackAni(false);
    Trigger("bOk");
    Invoke(&TargetObj::reAni, kObstaclePause);
    GameManager::inst->wrongSoundEffect->PlayRandomSoundEffect();
}

void TargetObj::HitBox() {
    GameManager& game = *GameManager::inst;
    const bool right = game.Accepts(word);
    Log::Info("hit : {} is {}", word.name, right ? "right" : "wrong");
    game.chackAni(right);
    Trigger(right ? "bOk" : "bIdle");
    if (right) {
        Effects::Sparkle(wordSprite->Object());
        game.AnswerRight(*this);
    } else {
        // Only the picture: a box that rocks would touch the flyer again and again.
        Effects::Wiggle(wordSprite->Object());
        game.AnswerWrong(word);
    }
}

void TargetObj::reAni() {
    Log::Info(" 장애물 reAni.");
    Trigger("bIdle");
    GameManager::inst->Wrong();
}

void TargetObj::Trigger(std::string_view trigger) const {
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace pemby::TapRaising
