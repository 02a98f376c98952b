// The river jump's one move, for its player and its tests.
#pragma once

#include "support/play/Child.h"

namespace pemby {

/// Waits for a tile that shows a wanted word, and taps in time to land on it. False when none came.
bool JumpOnto(Child& child, const std::function<bool(const std::string&)>& wanted);

}  // namespace pemby
