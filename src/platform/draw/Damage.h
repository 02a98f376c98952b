// Which parts of the screen differ between two frames. Without a graphics card, filling pixels is most of a frame's
// cost, and most of a scene stands still.
#pragma once

#include <functional>
#include <optional>

#include "platform/draw/DrawList.h"

namespace pemby {

/// The rectangle of whole pixels that a shape of `list` surely fills with opaque ones, where it knows one.
using Cover = std::function<std::optional<Rect>(const DrawList& list, const DrawList::Shape& shape)>;

/// A few rectangles of whole pixels, none overlapping another, outside which the two frames look the same. A change
/// that lies wholly under the cover of a shape that stays as it was, in front of it in both frames, is none.
std::vector<Rect> DamageBetween(const DrawList& before, const DrawList& after, const Cover& cover = {});

}  // namespace pemby
