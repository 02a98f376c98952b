/*
 * Follows a press from frame to frame and judges it on release, by its sideways distance and its
 * duration.
 */
#include "kit/widgets/RoundByDragging.h"

#include "kit/Utils.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"

namespace pemby {

bool RoundByDragging::PressCounts() const {
    return !Utils::IsPointerOverUIObject(0) && !Physics::OverlapPoint(Input::PointerWorld());
}

void RoundByDragging::Update() {
    if (Input::PointerDown()) {
        watching_ = PressCounts();
        startX_ = Input::PointerPosition().x;
        elapsed_ = 0;
        if (watching_) startFunction.Raise();
    }
    if (!watching_) return;
    if (Input::PointerHeld()) {
        elapsed_ += Time::Delta();
        return;
    }
    watching_ = false;
    const float leftwards = startX_ - Input::PointerPosition().x;
    // A swipe from x = 500 to 250 within a second gives leftwards = 250 and raises next; with the
    // default 200, one to 350 raises nothing.
    if (elapsed_ > dragTime || std::abs(leftwards) < dragDistance) return;
    if (leftwards > 0) nextFunction.Raise();
    if (leftwards < 0) prevFunction.Raise();
}

}  // namespace pemby
