/*
 * Moves the bird by one tween at a time: a patrol leg that starts the next when it ends, or a
 * flight to a picked box that ends in a callback. Each new move first stops the one before. The
 * way the bird faces doubles as state, for it picks the end of the patrol and the side of the
 * friend. After a wrong answer, FailEnd waits a moment, then the patrol resumes and onReturn is
 * called.
 */
#include "games/choice/sky_bird/BirdController.h"

#include "kit/Utils.h"
#include "platform/core/Log.h"
#include "platform/motion/Tween.h"

namespace pemby::Olympics::SkyBird {
namespace {

// Seconds.
constexpr float kFlightTime = 1;
constexpr float kRestAfterFail = 0.5f;

}  // namespace

void BirdController::BirdTurn() {
    Stop();
    // From x = -4.5 it faces right and heads for turnPosition[1]; from 0 or beyond it turns left.
    Face(birdTransform->Position().x < 0);
    Tweens::MoveX(*birdTransform, turnPosition[FacesRight() ? 1 : 0].x, birdSpeed)
        .OnComplete(Bind(&BirdController::BirdTurn));
}

void BirdController::SetDirection(Vec2 basePoint) const {
    Face(basePoint.x > birdTransform->Position().x);
    Log::Info("{}", FacesRight() ? "오른쪽으로" : "왼쪽으로");
}

void BirdController::SetSuccessPosition(int selected, Function callback) const {
    // The facing must be settled first, since it picks the half of successPosition: box 2 is entry
    // 2 when facing right and entry 5 when facing left.
    SetDirection(failPosition.at(size_t(selected)));
    FlyTo(successPosition.at(size_t(FacesRight() ? selected : selected + kBoxes)), std::move(callback));
}

void BirdController::SetFailPosition(int selected, Function callback) const {
    const Vec2 spot = failPosition.at(size_t(selected));
    SetDirection(spot);
    FlyTo(spot, std::move(callback));
}

void BirdController::FlyTo(Vec2 point, Function callback) const {
    Stop();
    Tweens::Move(*birdTransform, point, kFlightTime).OnComplete(std::move(callback));
}

void BirdController::Stop() const {
    Tweens::Kill(*birdTransform);
}

void BirdController::FailEnd() {
    Utils::Invoke(Bind(&BirdController::Return), kRestAfterFail);
}

void BirdController::Return() {
    birdAnimator->Play("idle");
    BirdTurn();
    onReturn();
}

}  // namespace pemby::Olympics::SkyBird
