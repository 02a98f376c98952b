// A hinting finger that goes away at the first touch or key.
#pragma once

#include "platform/scene/GameObject.h"

namespace pemby {

class FingerGuideController : public Component {
protected:
    void Start() override;

private:
    Routine HideAtFirstPress();
};

/// A finger that taps at a place in the world until the child's first touch.
void AddTapHint(GameObject& parent, Vec2 at, int order);

}  // namespace pemby
