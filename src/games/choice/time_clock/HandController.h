// The grip of a clock hand: the hand turns with the finger, and snaps to a numeral when it is let go.
#pragma once

#include "platform/input/EventTrigger.h"

namespace pemby::TimeClock {

/// From one numeral to the next.
constexpr int kMarkDegrees = 30;

constexpr int WithinOneTurn(int degrees) {
    return (degrees % 360 + 360) % 360;
}

/// The angle of the nearest numeral. Exactly between two, it is the one an even number of marks from 12.
int SnappedAngle(float degrees);

/// Its object's parent is the hand.
class HandController : public Component {
public:
    void OnBeginDrag(const PointerEventData& pointer);
    void OnDrag(const PointerEventData& pointer);
    void OnEndDrag();

protected:
    void OnCreate() override;

private:
    Ref<GameObject> hand;
    bool isDraging = false;
    Vec2 lastPosition;  ///< Of the finger, in the world.
};

}  // namespace pemby::TimeClock
