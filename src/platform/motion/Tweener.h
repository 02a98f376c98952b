// The running tweens of an app. For the engine's use.
#pragma once

#include <vector>

#include "platform/core/Service.h"
#include "platform/motion/Tween.h"

namespace pemby {

class Tweener : public Service<Tweener> {
public:
    /// Sets the value: the starting one at 0 and the goal at 1. Some eases and loops go beyond both.
    using Apply = std::function<void(float progress)>;
    /// Reads the starting value. It and its result are called only while the target exists, so may capture it.
    using Begin = std::function<Apply()>;

    Tween Start(const Tracked& target, float seconds, Begin begin);
    /// The tweens of a target that have not ended.
    std::vector<Tween> Of(const Tracked& target) const;

    void Step();

private:
    std::vector<std::shared_ptr<Tween::State>> tweens_;  ///< In the order of their starts, so the latest has its way.
};

}  // namespace pemby
