#include "games/catch/shoot/Ball.h"

#include "games/catch/shoot/Beats.h"
#include "games/catch/shoot/GameManager.h"
#include "kit/AudioManager.h"
#include "platform/core/Log.h"

namespace pemby::Shoot {
namespace {

constexpr Vec2 kUp{0, 1};
constexpr float kDriftPerDegree = 0.02f;
/// Units below its spot from which it rolls back.
constexpr float kStandbyDrop = 0.8f;
// Changes of scale: in a frame of flight, and at a beat after a wrong hit.
constexpr float kGrowth = 0.01f;
constexpr float kShrinkage = 0.015f;
constexpr float kWrongGrowth = 0.03f;

}  // namespace

void Ball::BallDown() {
    if (GameManager::inst->gameState() == GameState::PLAY) shootMg->isMov = true;
}

void Ball::BallUp() {
    GameManager& game = *GameManager::inst;
    if (game.gameState() != GameState::PLAY) return;
    // The wrong sound is over before the ball is back, and the rest of its way would drag the new shot along.
    StopAllCoroutines();
    PutAt(startPosition);
    AudioManager::Instance->PlayMultiAudio(shootSound, 1);
    shootMg->isMov = false;
    _isCk = false;
    angle = {-shootMg->nowAngle * kDriftPerDegree, 0};
    game.SetGameState(GameState::WAIT);
    game.striker->Play("kick");
}

void Ball::Update() {
    if (_isCk || Time::Delta() == 0) return;
    Object().localPosition += (kUp + angle) * movSpeed * Time::Delta();
    Pulse();
    if (Object().Position().y < missY) return;
    _isCk = true;
    StartCoroutine(resetBall());
    GameManager::inst->Wrong();
}

void Ball::Pulse() {
    if (isUp) {
        SetSize(curWH + kGrowth);
        isUp = curWH <= maxWH;
    } else if (curWH > minWH) {
        SetSize(curWH - kShrinkage);
    }
}

void Ball::SetSize(float scale) {
    curWH = scale;
    Object().localScale = {scale, scale};
}

void Ball::PutAt(Vec2 position) {
    Object().localPosition = position;
    isUp = true;
    SetSize(1);
}

void Ball::Rebound(bool right) {
    _isCk = true;
    StartCoroutine(Bounce(right));
}

Routine Ball::Bounce(bool right) {
    for (int beat = 0; beat < kBeats; ++beat) {
        if (beat > 0) co_await Seconds(kBeat);
        Object().localPosition += (angle - kUp) * movSpeed * Time::kStep;
        if (!right) SetSize(curWH + kWrongGrowth);
    }
    Log::Info("{}", right ? "correctAni end ball" : "wrongAni end ball");
    co_await resetBall();
}

Routine Ball::resetBall() {
    const Vec2 standbyPosition = startPosition - kUp * kStandbyDrop;
    Log::Info("resetBall {}/{}", standbyPosition.x, standbyPosition.y);
    PutAt(standbyPosition);
    for (float& y = Object().localPosition.y; y != startPosition.y;) {
        co_await Seconds(kBeat);
        y = MoveTowards(y, startPosition.y, movSpeed * Time::kStep);
    }
    Log::Info("Ball Standby");
}

}  // namespace pemby::Shoot
