// Fits the camera to the screen's shape, once, when the scene starts.
#pragma once

#include "platform/scene/Component.h"

namespace pemby {

/// Takes the place of the camera's own live fit.
class AspectRatioRectifier : public Component {
public:
    /// Which extent of the design to keep; `Auto` keeps the width on a screen that is no wider than the design.
    enum class Type { maintainWidth = 0, maintainHight = 1, Auto = 2 };

    Type maintainType = Type::Auto;
    /// What stays in place: the design's top or right edge (1), its bottom or left edge (-1), or its centre (0).
    int adaptPosition = 0;
    float defaultAspectRatio = 1.6f;

protected:
    void Start() override;
};

}  // namespace pemby
