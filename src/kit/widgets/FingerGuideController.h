// A hinting finger that goes away at the first touch or key.
#pragma once

#include "platform/scene/Component.h"

namespace pemby {

class FingerGuideController : public Component {
protected:
    void Start() override;

private:
    Routine HideAtFirstPress();
};

}  // namespace pemby
