// Convex outlines.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace pemby {

/// The corners of the smallest convex polygon around the points, counter-clockwise; none when that has no area.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

/// Cuts off the corners that matter least until at most `corners` are left.
void Simplify(std::vector<Vec2>& hull, size_t corners);

}  // namespace pemby
