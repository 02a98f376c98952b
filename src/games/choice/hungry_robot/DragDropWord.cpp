/*
 * Sends a tapped box flying into the robot's mouth and, by the answer, hides it or throws it back.
 * `OnPointerClick` starts the tweens and the `WatchFlight` coroutine, which hands over to
 * `FinishFlight` on arrival. The object carries place, tumble and flight scale, while `looks`
 * carries the swallowing, so both have to be reset together.
 */
#include "games/choice/hungry_robot/DragDropWord.h"

#include "games/choice/hungry_robot/GameManager.h"
#include "games/choice/hungry_robot/RobotControler.h"
#include "platform/core/Log.h"
#include "platform/motion/Tween.h"

namespace pemby::HungryRobot {
namespace {

// Seconds.
constexpr float kFlightTime = 0.5f;
constexpr float kSwallowTime = 0.35f;
constexpr float kHideDelay = 1;

constexpr float kJumpHeight = 2.5f;
/// How near to the mouth a box has arrived.
constexpr float kReach = 1.5f;
constexpr float kTumbleDegrees = 720;

GameManager& Game() {
    return *GameManager::instance;
}

}  // namespace

void DragDropWord::OnCreate() {
    firstPos = Object().localPosition;
    GameManager::setGame += Bind(&DragDropWord::SetGame);
}

void DragDropWord::SetGame() {
    flight.Stop();
    Tweens::Kill(Object());
    Tweens::Kill(*looks);
    Object().localPosition = firstPos;
    Object().rotation = 0;
    Object().localScale = looks->localScale = {1, 1};
}

void DragDropWord::OnPointerClick() {
    // Another box may still be in the air; just a second tap on this one is refused.
    if (Game().gameState != GameState::PLAY || flight.Running()) return;
    robotControler->BeginDrag();
    // It may still be on its way home.
    Tweens::Kill(Object());
    Object().rotation = 0;
    Tweens::Jump(Object(), robotControler->robotMouth->Position(), kJumpHeight, 1, kFlightTime);
    Tweens::Scale(Object(), Game().Eater().boxScale, kFlightTime).SetDelay(Game().Eater().shrinkDelay);
    flight = StartCoroutine(WatchFlight());
}

bool DragDropWord::AtMouth() const {
    return Distance(Object().Position(), robotControler->robotMouth->Position()) < kReach;
}

Routine DragDropWord::WatchFlight() {
    // The second condition ends the wait when the jump stops short, for then nothing would bring
    // the box nearer.
    co_await Until([this] { return AtMouth() || !Tweens::IsTweening(Object()); });
    co_await Seconds(0);
    FinishFlight();
}

void DragDropWord::FinishFlight() {
    // Another box was first. This one may be the right one, and must not be left where nobody looks for it.
    if (Game().gameState != GameState::PLAY) return FlyHome(0);
    if (!AtMouth()) {
        SetGame();
        robotControler->InitGame();
        return;
    }
    Log::Info("OnEndDrag");
    robotControler->EndDrag();
    // A flight counts as done within 1.5 units, so the box is set exactly on the mouth before it
    // shrinks.
    Object().SetPosition(robotControler->robotMouth->Position());
    Tweens::Kill(*looks);
    Tweens::Scale(*looks, 0, kSwallowTime).SetEase(Ease::InQuad);
    if (Game().CheckAnswer(*this, tempImage->sprite ? tempImage->sprite->name : "")) {
        Invoke(&DragDropWord::HideObject, kHideDelay);
    } else {
        const EaterRules eater = Game().Eater();
        FlyHome(Game().Rules().IsPhonics() ? eater.toReturnInPhonics : eater.toReturn);
    }
}

void DragDropWord::FlyHome(float delay) {
    // With a delay the tweens still running are left to finish; without one they would pull
    // against the way home.
    if (delay == 0) Tweens::Kill(Object());
    Tweens::LocalMove(Object(), firstPos, kFlightTime).SetDelay(delay);
    // 720 degrees are two full turns, so the box lands upright.
    Tweens::Rotate(Object(), kTumbleDegrees, kFlightTime).SetDelay(delay);
    Tweens::Scale(Object(), 1, kFlightTime).SetDelay(delay);
    Tweens::Scale(*looks, 1, kSwallowTime).SetDelay(delay);
}

}  // namespace pemby::HungryRobot
