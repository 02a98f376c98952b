// The looks of the celebration.
#pragma once

#include "kit/rounds/EndingEffect.h"

namespace pemby {

/// The dancers, each with its spotlight, confetti and fanfare. At position (0, 0) one stands in the middle of the view.
EndingEffect& AddCelebration(GameObject& parent);

}  // namespace pemby
