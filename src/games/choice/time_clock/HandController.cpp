/*
 * Turns a clock hand with the finger: each drag adds the angle swept round the hand's middle, and
 * the release snaps the hand to a mark and, in GAME, has the game manager judge the setting.
 */
#include "games/choice/time_clock/HandController.h"

#include "games/choice/time_clock/GameManager.h"
#include "platform/core/Log.h"
#include "platform/draw/Camera.h"

namespace pemby::TimeClock {

int SnappedAngle(float degrees) {
    // 44 goes to 30, 45 to 60 and 75 also to 60, as lrint by default rounds a tie to the even
    // number. -20 becomes -30 and wraps to 330.
    return WithinOneTurn(int(std::lrint(degrees / kMarkDegrees)) * kMarkDegrees);
}

void HandController::OnCreate() {
    hand = Object().Parent();
    OnPointer(Object(), EventTriggerType::BeginDrag, Bind(&HandController::OnBeginDrag));
    OnPointer(Object(), EventTriggerType::Drag, Bind(&HandController::OnDrag));
    OnPointer(Object(), EventTriggerType::EndDrag, Bind(&HandController::OnEndDrag));
    Object().Get<EventTrigger>()->dragsAtOnce = true;
}

void HandController::OnBeginDrag(const PointerEventData& pointer) {
    isDraging = true;
    // The point of the press and not the present one, so the finger's first movement counts too.
    lastPosition = Screen::ToWorld(pointer.pressPosition);
}

void HandController::OnDrag(const PointerEventData& pointer) {
    if (!isDraging) return;
    const Vec2 from = std::exchange(lastPosition, pointer.world) - hand->Position();
    const Vec2 to = pointer.world - hand->Position();
    // The signed angle from the last direction to this one, positive counter-clockwise: from (0,
    // 1) to (-1, 0) it is +90. Adding up steps avoids a jump at 12, and the sum may pass 360 until
    // the drag ends.
    hand->rotation += Degrees(std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)));
}

void HandController::OnEndDrag() {
    isDraging = false;
    const int angle = SnappedAngle(hand->rotation);
    Log::Info("{}", angle);
    hand->rotation = float(angle);
    GameManager& game = *GameManager::instance;
    if (game.projectType == ProjectType::GAME) game.CheckClockHandsAnswer();
}

}  // namespace pemby::TimeClock
