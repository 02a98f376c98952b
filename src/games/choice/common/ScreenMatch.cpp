#include "games/choice/common/ScreenMatch.h"

namespace pemby::Choice {

void ScreenMatch::Fit() const {
    // Compared as a double, 16:10 in single precision lies just above it, and so matches the height.
    constexpr double kNarrowAspect = 1.6;
    const bool narrow = double(Screen::Aspect()) <= kNarrowAspect;
    for (const Ref<Canvas>& canvas : canvasScalers) canvas->matchWidthOrHeight = narrow ? 0 : 1;
    camera->minAspect = narrow ? kDesignAspect : 0;
}

}  // namespace pemby::Choice
