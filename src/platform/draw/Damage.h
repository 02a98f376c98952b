// Which parts of the screen differ between two frames. Without a graphics card, filling pixels is most of a frame's
// cost, and most of a scene stands still.
#pragma once

#include "platform/draw/DrawList.h"

namespace pemby {

/// A few rectangles of whole pixels, none overlapping another, outside which the two frames look the same.
std::vector<Rect> DamageBetween(const DrawList& before, const DrawList& after);

}  // namespace pemby
